// The battle's small effect templates: the attack effects, each a timeline's parts named as the
// timeline names them, the damage number and the heal sign, and the two souls. Sizes are world
// units; effects draw over the units, numbers over the hit-point bars.

#include <string>
#include <vector>

#include "battle/EffectSouls.hpp"
#include "battle/Item_HitBlood.hpp"
#include "battle/Item_HitEffect.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/world/ParticleBurst.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UnitTemplates.hpp"

namespace {

// The lowest order of an attack effect. Each kind of part adds one, so the champion's six kinds
// use 850000 to 850005, far below the numbers' order.
constexpr int kEffectOrder = 850000;
constexpr int kNumberOrder = 1000000;
constexpr engine::Color kWhite{1, 1, 1, 1};
// Outlines are not drawn, so the numbers take strong colours that read on every sky.
constexpr engine::Color kDamageColor{0.86f, 0.08f, 0.16f, 1};
constexpr engine::Color kHealColor{0.05f, 0.55f, 0.2f, 1};
constexpr float kNumberSize = 0.6f;
// Parts thrown out along their own x sit on holders fanned over the upper half.
constexpr float kFanFrom = 25, kFanTo = 155;

/// One kind of part: count of them named role, each with a picture of that size.
struct PartLook {
    // The tables below fill these fields by position, so a new field belongs at the end, with a
    // default. The role becomes the object's name, by which the timeline knows the part; parts of
    // one kind share it.
    const char* role;
    const char* picture;
    float size;
    int count = 1;
    /// On holders fanned over the upper half, so that moving along their own x throws them out.
    bool fanned = false;
    // Where the first part of the kind sits, relative to its parent.
    engine::Vec2 at{0, 0};
    // An alpha of 0 makes a part that is there but unseen until its colour is changed.
    engine::Color tint = kWhite;
    /// A burst of particles instead of a picture.
    bool burst = false;
};

struct EffectLook {
    const char* timeline;
    std::vector<PartLook> parts;
};

engine::SpriteRenderer* sprite(engine::Object* o, const std::string& picture, float size, int order,
                               engine::Color tint = kWhite) {
    auto* s = o->addComponent<engine::SpriteRenderer>();
    s->setPicture(picture);
    s->setColor(tint);
    s->size = {size, size};
    s->setSortingOrder(order);
    return s;
}

// Makes part number i of its kind. Parts that are not fanned step 0.35 to the right: three puffs
// starting at -0.35 sit at -0.35, 0 and 0.35, centred on the effect.
engine::Object* part(engine::Object* root, const PartLook& look, int i, int order) {
    engine::Object* parent = root;
    if (look.fanned) {
        parent = engine::Object::create(std::string(look.role) + "Holder", root);
        // Spreads the parts evenly from the first angle to the last: four stones get shares 0,
        // 1/3, 2/3 and 1, so about 25, 68, 112 and 155 degrees. A single part takes the middle, 90
        // degrees, which also avoids dividing by zero.
        const float share = look.count > 1 ? static_cast<float>(i) / (look.count - 1) : 0.5f;
        parent->setLocalRotationZ(kFanFrom + (kFanTo - kFanFrom) * share);
    }
    // The turn stays on the holder and the part itself is not rotated, so a change of its local x
    // moves it along the holder's direction.
    engine::Object* o = engine::Object::create(look.role, parent);
    // Side by side parts of one kind step across, so that their puffs do not cover each other.
    o->setLocalPosition(
        {look.at.x + (look.fanned ? 0 : 0.35f * static_cast<float>(i)), look.at.y, 0});
    if (look.burst) {
        // A burst takes its size, tint and order from the look but no picture, which is why such
        // entries leave the picture empty.
        auto* burst = o->addComponent<engine::ParticleBurst>();
        burst->count = 10;
        burst->color = look.tint;
        burst->size = look.size;
        burst->setSortingOrder(order);
    } else {
        sprite(o, look.picture, look.size, order, look.tint);
    }
    return o;
}

// Turns one row of the table into a detached object. The caller owns it, while the effect script
// keeps references to the parts and the name of the timeline that moves them.
std::unique_ptr<engine::Object> buildEffect(const std::string& name, const EffectLook& look) {
    auto root = engine::Object::createDetached(name);
    auto* effect = root->addComponent<Item_HitEffect>();
    effect->timeline = look.timeline;
    int order = kEffectOrder;
    for (const PartLook& p : look.parts) {
        // The parts are listed kind by kind in the table's order, then by index within the kind.
        for (int i = 0; i < p.count; ++i) {
            effect->parts.emplace_back(part(root.get(), p, i, order));
        }
        // The order rises after a whole kind, not after each part: parts of one kind share a
        // layer, and later kinds draw over earlier ones. Moving a row in the table therefore
        // changes what covers what.
        ++order;
    }
    return root;
}

// The glitter that several hero effects share: one burst of small, pale yellow particles at the
// effect's middle.
const PartLook kSparks{"particles", "", 0.12f, 1, false, {0, 0}, {1, 0.9f, 0.5f, 1}, true};

/// Which attack effect each resource plays, and with what pictures.
std::vector<std::pair<std::string, EffectLook>> effectLooks() {
    using namespace unit_templates;
    // White with alpha 0: the champion's spark starts unseen.
    const engine::Color clear{1, 1, 1, 0};
    // Different resources may share a timeline and differ in pictures alone. The mage and the
    // healer both play Hero02, and the last two bosses both play Boss08, one with dust and one
    // with smoke. The roles in a row have to suit its timeline, so change the two together.
    return {
        {EffectWarrior,
         {"Item_HitEffect_Hero01",
          {{"impact", "fx_explosion", 4}, kSparks, {"projectile", "fx_dagger", 0.7f}}}},
        {EffectMage,
         {"Item_HitEffect_Hero02",
          {{"impact", "fx_star", 4}, kSparks, {"projectile", "fx_bolt", 0.8f}}}},
        {EffectHealer,
         {"Item_HitEffect_Hero02",
          {{"impact", "fx_heart", 3},
           {"particles", "", 0.1f, 1, false, {0, 0}, {0.5f, 1, 0.6f, 1}, true},
           {"projectile", "fx_heart", 0.6f}}}},
        {EffectArcher,
         {"Item_HitEffect_Hero03",
          {{"impact", "fx_star", 2},
           kSparks,
           {"projectile", "glow", 0.4f},
           {"arrow", "fx_arrow", 0.8f}}}},
        {EffectChampion,
         {"Item_HitEffect_Hero05",
          {{"dust", "fx_dust", 2, 2, false, {-0.2f, 0}},
           {"impact", "fx_explosion", 1.4f},
           kSparks,
           {"stone", "fx_stone", 0.35f, 4, true},
           {"spark", "fx_star", 1, 1, false, {0, 0.2f}, clear},
           {"projectile", "fx_dagger", 0.8f}}}},
        {EffectNormal,
         {"Item_HitEffect_Normal_A", {{"puff", "fx_dust", 2, 3, false, {-0.35f, 0}}}}},
        {EffectStrong, {"Item_HitEffect_Enemy01", {{"circle", "ring", 0.45f, 4, true}}}},
        {EffectShooter,
         {"Item_HitEffect_Enemy03",
          {{"particle", "fx_stone", 0.25f, 5, true}, {"projectile", "fx_stone", 0.5f}}}},
        {EffectFly, {"Item_HitEffect_Enemy_Fly1", {{"bit", "fx_smoke", 0.45f, 4, true}}}},
        {EffectQuick, {"Item_HitEffect_Enemy_Quick1", {{"ring", "ring", 0.6f, 3}}}},
        {EffectBoss(0),
         {"Item_HitEffect_Boss01",
          {{"particles", "fx_fire", 0.35f, 6, true}, {"projectile", "fx_comet", 0.9f}}}},
        {EffectBoss(1),
         {"Item_HitEffect_Boss02",
          {{"shine", "glow", 8, 1, false, {0, 0}, {1, 0.95f, 0.75f, 0}},
           {"circle", "ring", 4, 3},
           {"firstRay", "fx_bolt", 1.5f},
           {"ray", "fx_bolt", 1.2f, 1, false, {0.5f, 0.3f}}}}},
        {EffectBoss(2),
         {"Item_HitEffect_Boss03",
          {{"particles", "fx_stone", 0.4f, 6, true}, {"projectile", "fx_stone", 1}}}},
        {EffectBoss(3),
         {"Item_HitEffect_Boss05",
          {{"tail", "fx_smoke", 1.2f, 1, false, {0.3f, 0.6f}}, {"projectile", "fx_comet", 1.4f}}}},
        {EffectBoss(4),
         {"Item_HitEffect_Boss06",
          {{"particles", "fx_star", 0.35f, 6, true}, {"projectile", "fx_bolt", 1}}}},
        {EffectBoss(5),
         {"Item_HitEffect_Boss07", {{"puff", "fx_smoke", 2.5f, 4, false, {-0.5f, 0}}}}},
        {EffectBoss(6), {"Item_HitEffect_Boss08", {{"puff", "fx_dust", 2, 4, false, {-0.5f, 0}}}}},
        {EffectBoss(7), {"Item_HitEffect_Boss08", {{"puff", "fx_smoke", 2, 4, false, {-0.5f, 0}}}}},
    };
}

// Both signs come from here: the damage number without a picture, the heal sign with one. The
// script gets the text object and, where there is one, the sprite, so that it can change them
// later.
std::unique_ptr<engine::Object> buildNumber(const std::string& name, const std::string& text,
                                            engine::Color colour, const char* picture) {
    auto root = engine::Object::createDetached(name);
    auto* number = root->addComponent<Item_HitBlood>();
    engine::Object* label = engine::Object::create("Text", root.get());
    auto* words = label->addComponent<engine::WorldText>();
    words->setText(text);
    words->setColor(colour);
    words->setSize(kNumberSize);
    words->setSortingOrder(kNumberOrder);
    number->texts.emplace_back(words);
    // A null picture means text alone, and the script's sprite is then left as it was. The mark
    // sits to the right of the text and one order lower, so wide text covers it and not the other
    // way round.
    if (picture != nullptr) {
        engine::Object* mark = engine::Object::create("Sprite", root.get());
        mark->setLocalPosition({0.45f, 0, 0});
        number->sprite = sprite(mark, picture, 0.45f, kNumberOrder - 1);
    }
    return root;
}

constexpr int kSoulSmokes = 6;

std::unique_ptr<engine::Object> buildSoulMe() {
    auto root = engine::Object::createDetached("EffectPrefab_Soul_Me");
    auto* soul = root->addComponent<Effect_Soul_Me>();
    for (int i = 0; i < kSoulSmokes; ++i) {
        engine::Object* holder = engine::Object::create("SmokeHolder", root.get());
        // Six holders 60 degrees apart, the first pointing straight up: 90, 150, 210, 270, 330 and
        // 390, which is the same as 30.
        holder->setLocalRotationZ(360.0f * static_cast<float>(i) / kSoulSmokes + 90);
        engine::Object* smoke = engine::Object::create("Smoke", holder);
        // Even places get the soul picture and odd ones plain smoke, so the two alternate around
        // the circle. They draw just under the numbers.
        sprite(smoke, i % 2 == 0 ? "fx_soul_me" : "fx_smoke", 3, kNumberOrder - 2);
        // The script gets the inner objects, not the holders, so that moving one along its local x
        // carries it outwards.
        soul->smokes.emplace_back(smoke);
    }
    return root;
}

std::unique_ptr<engine::Object> buildSoulEnemy() {
    auto root = engine::Object::createDetached("EffectPrefab_Soul_Enemy");
    auto* soul = root->addComponent<Effect_Soul_Enemy>();
    engine::Object* body = engine::Object::create("Body", root.get());
    soul->trans = body;
    // The body's renderer goes in first, so index 0 of the list is the body and the two feathers
    // follow.
    soul->sr.emplace_back(sprite(body, "fx_soul_enemy", 1, kNumberOrder - 2));
    // The sign of x decides both the side and the script field: the negative one becomes
    // wing1Trans, the other wing2Trans.
    const std::pair<const char*, float> wings[] = {{"Wing1", -0.35f}, {"Wing2", 0.35f}};
    for (const auto& [name, x] : wings) {
        engine::Object* wing = engine::Object::create(name, body);
        wing->setLocalPosition({x, 0.1f, 0});
        engine::Object* feather = engine::Object::create("Feather", wing);
        // The feather sits as far from the wing as the wing does from the body, so at 0.7 to
        // either side. The wing object carries no picture and serves as the joint: turning it
        // swings the feather around it.
        feather->setLocalPosition({x, 0, 0});
        // One order below the body, so the feathers pass behind it.
        soul->sr.emplace_back(sprite(feather, "fx_smoke", 0.5f, kNumberOrder - 3));
        (x < 0 ? soul->wing1Trans : soul->wing2Trans) = wing;
    }
    return root;
}

}  // namespace

void register_EffectPrefabs_Battle() {
    for (const auto& [name, look] : effectLooks()) {
        // The table is a temporary that is gone after the loop, while the builder runs later. The
        // name and the look are therefore copied, and the lambda captures the copies.
        const std::string n = name;
        const EffectLook l = look;
        engine::ResourceCatalog::registerBuilder(n, [n, l] { return buildEffect(n, l); });
    }
    // The names are made once: a number is built at every hit.
    engine::ResourceCatalog::registerBuilder(
        "EffectPrefab_HitBlood",
        [name = std::string("EffectPrefab_HitBlood"), text = std::string()] {
            // The damage number starts with no text; the amount has to be set on each one built.
            return buildNumber(name, text, kDamageColor, nullptr);
        });
    engine::ResourceCatalog::registerBuilder(
        "EffectPrefab_HealBlood",
        [name = std::string("EffectPrefab_HealBlood"), text = std::string("+")] {
            // The heal sign starts with the plus and gets the heart beside it.
            return buildNumber(name, text, kHealColor, "fx_heart");
        });
    engine::ResourceCatalog::registerBuilder("EffectPrefab_Soul_Me", buildSoulMe);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_Soul_Enemy", buildSoulEnemy);
}
