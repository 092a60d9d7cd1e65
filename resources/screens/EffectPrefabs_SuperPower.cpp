// The super powers' effect templates: the missile with its burst, shine and sparks, the bomb
// with its shine and sparks, the combo's bursts, the heal's hearts, a power's hit, and the two
// explosions of rings and of thrown pieces. Sizes are
// world units; they draw over the units and under the hit-point bars and numbers.

#include <string>

#include "battle/EffectExplodes.hpp"
#include "battle/SuperPowerEffects.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace {

// The layers within one effect are offsets from this: shine 0, bursts 1, sparks 2, the missile or
// bomb 3, and a power's hit 4.
constexpr int kEffectOrder = 850000;
constexpr engine::Color kWhite{1, 1, 1, 1};
// The alpha of 0 keeps the shine unseen until its renderer's colour is changed.
constexpr engine::Color kShine{1, 0.95f, 0.75f, 0};
constexpr engine::Color kSpark{1, 0.85f, 0.4f, 1};
constexpr int kSparks = 8;
// At that scale a spark is 6 * 0.08 = 0.48 world units across.
constexpr float kSparkSize = 6;  // shown at 0.08 of it
constexpr int kComboBursts = 3;
constexpr int kHealDrops = 4;

engine::SpriteRenderer* sprite(engine::Object* o, const std::string& picture, float size, int order,
                               engine::Color colour = kWhite) {
    auto* s = o->addComponent<engine::SpriteRenderer>();
    s->setPicture(picture);
    s->setColor(colour);
    s->size = {size, size};
    s->setSortingOrder(order);
    return s;
}

engine::Object* child(engine::Object* parent, const std::string& name) {
    return engine::Object::create(name, parent);
}

/// Sparks that fly out along their own turned holders, as far as each one's local x goes.
std::vector<engine::Handle<engine::Object>> sparks(engine::Object* root) {
    // The list holds the inner circles and not their holders, because the circles are what moves
    // and grows.
    std::vector<engine::Handle<engine::Object>> circles;
    for (int i = 0; i < kSparks; ++i) {
        engine::Object* holder = child(root, "Spoke" + std::to_string(i));
        // Dividing by the count gives steps of 45 degrees from 0 to 315, so the last spark does
        // not fall on the first.
        holder->setLocalRotationZ(360.0f * static_cast<float>(i) / kSparks);
        engine::Object* circle = child(holder, "Circle");
        // Flat in x and y, so a spark shows nothing until it is scaled up; z stays 1.
        circle->setLocalScale({0, 0, 1});
        sprite(circle, "glow", kSparkSize, kEffectOrder + 2, kSpark);
        circles.emplace_back(circle);
    }
    return circles;
}

// Builds the missile's parts in the state before the strike: shine transparent, burst and sparks
// at scale 0, the rocket alone visible. The script gets references to the parts it has to move,
// scale or fade.
std::unique_ptr<engine::Object> buildMissile() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Missile");
    auto* effect = root->addComponent<SP_Missile>();
    engine::Object* shine = child(root.get(), "Shine");
    effect->ShineSR = sprite(shine, "glow", 9, kEffectOrder, kShine);
    engine::Object* burst = child(root.get(), "Explode");
    burst->setLocalScale({0, 0, 1});
    // The script needs both: the object for its scale, the renderer for its colour.
    effect->explodeTrans = burst;
    effect->explodeSR = sprite(burst, "fx_explosion", 1.3f, kEffectOrder + 1);
    effect->Circles = sparks(root.get());
    engine::Object* missile = child(root.get(), "Missile");
    // The rocket points down at the front it falls on.
    missile->setLocalRotationZ(-135);
    sprite(missile, "fx_missile", 1.6f, kEffectOrder + 3);
    effect->missileTrans = missile;
    return root;
}

// Like the missile, but without a burst. Here the script also gets the bomb's renderer, so that
// the bomb's picture itself can be changed.
std::unique_ptr<engine::Object> buildBomb() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Bomb");
    auto* effect = root->addComponent<SP_Bomb>();
    engine::Object* shine = child(root.get(), "Shine");
    effect->ShineSR = sprite(shine, "glow", 8, kEffectOrder, kShine);
    effect->Circles = sparks(root.get());
    engine::Object* bomb = child(root.get(), "Bomb");
    effect->BombSP = sprite(bomb, "fx_bomb", 1.6f, kEffectOrder + 3);
    effect->BombTrans = bomb;
    return root;
}

std::unique_ptr<engine::Object> buildSeries() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Series");
    auto* effect = root->addComponent<SP_Series>();
    for (int i = 0; i < kComboBursts; ++i) {
        engine::Object* burst = child(root.get(), "Burst" + std::to_string(i));
        // The bursts start at the same spot, at full size and on one layer; spreading them in
        // place or time is left to the script.
        sprite(burst, "fx_explosion", 1, kEffectOrder + 1);
        effect->Images.emplace_back(burst);
    }
    return root;
}

std::unique_ptr<engine::Object> buildHeal() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Heal");
    auto* effect = root->addComponent<SP_Heal>();
    for (int i = 0; i < kHealDrops; ++i) {
        engine::Object* drop = child(root.get(), "Heart" + std::to_string(i));
        // Both lists grow together: the same index gives a heart's renderer and its object.
        effect->Sprites.emplace_back(sprite(drop, "fx_heart", 0.7f, kEffectOrder + 1));
        effect->Images.emplace_back(drop);
    }
    return root;
}

std::unique_ptr<engine::Object> buildHit() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Hit");
    auto* effect = root->addComponent<SP_Hit>();
    // The picture sits on the root itself, so this scale applies to it directly: size 1 is shown
    // at 0.6 world units. Code that sets the root's scale replaces this value.
    root->setLocalScale({0.6f, 0.6f, 1});
    effect->sprite = sprite(root.get(), "fx_star", 1, kEffectOrder + 4);
    return root;
}

// The explosions' sizes and reach are in hundredths of their holder: a ring of size 100 is
// kExplodeUnit * 100 world units across.
constexpr float kExplodeUnit = 0.04f;
constexpr int kExplodeRings = 3;
constexpr int kExplodePieces = 8;

// The rings have no scaled holder: the factor is in the picture's size instead. A circle scaled to
// 100 is 100 * 0.04 = 4 world units across; at scale 1 it is a dot of 0.04.
std::unique_ptr<engine::Object> buildExplode1() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Explode1");
    auto* effect = root->addComponent<Effect_SP_Explode1>();
    for (int i = 0; i < kExplodeRings; ++i) {
        engine::Object* circle = child(root.get(), "Circle" + std::to_string(i));
        effect->circleTrans.emplace_back(circle);
        // Each ring is one order above the ring before it, so where they cross, the later one lies
        // on top. The two lists share their indices.
        effect->circleImgs.emplace_back(
            sprite(circle, "ring", kExplodeUnit, kEffectOrder + 1 + i, kSpark));
    }
    return root;
}

std::unique_ptr<engine::Object> buildExplode2() {
    auto root = engine::Object::createDetached("EffectPrefab_SP_Explode2");
    auto* effect = root->addComponent<Effect_SP_Explode2>();
    for (int i = 0; i < kExplodePieces; ++i) {
        engine::Object* holder = child(root.get(), "Spoke" + std::to_string(i));
        holder->setLocalRotationZ(360.0f * static_cast<float>(i) / kExplodePieces);
        // The holder carries the factor, so it shrinks both the piece and its path: a local x of
        // 25 is one world unit, and the size of 12 below shows as 0.48. Scaling the item instead
        // would leave the distance unchanged.
        holder->setLocalScale({kExplodeUnit, kExplodeUnit, 1});
        engine::Object* item = child(holder, "Item");
        effect->itemTrans.emplace_back(item);
        effect->itemSPs.emplace_back(sprite(item, "fx_explosion", 12, kEffectOrder + 2));
    }
    return root;
}

}  // namespace

// Each key is the same as the name its builder gives to the root, so change the two together.
void register_EffectPrefabs_SuperPower() {
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Explode1", buildExplode1);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Explode2", buildExplode2);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Missile", buildMissile);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Bomb", buildBomb);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Series", buildSeries);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Heal", buildHeal);
    engine::ResourceCatalog::registerBuilder("EffectPrefab_SP_Hit", buildHit);
}
