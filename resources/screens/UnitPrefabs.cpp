// The battle's unit templates: the five heroes, every island's enemies and boss, and the two
// towers; their attack effects are in EffectPrefabs_Battle. A unit is its picture ("Avatar",
// standing on the unit's point), a hit-point bar over it, and the hidden looks of its states:
// shield bubble (which bursts), ice, fire, heal glow and, for heroes, the card badge.
//
// Heroes hold the line in front of the learner's tower and enemies come from the other end;
// the kinds differ in reach, pace and attack cycle so that a learner who keeps answering right
// sends enough heroes to break each wave, and one who does not is overrun.

#include <array>
#include <string>

#include "battle/SoldierScript.hpp"
#include "battle/Tower_Enemy_Script.hpp"
#include "battle/UnitStrength.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/world/ParticleBurst.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UnitTemplates.hpp"
#include "screens/BubbleScript.hpp"

namespace {

using unit_templates::UnitLook;

// Layers within a unit's band of 50, bottom to top.
constexpr int kLayerEffectBack = 2;
constexpr int kLayerAvatar = 10;
constexpr int kLayerState = 20;
constexpr int kLayerCard = 30;
// The bars keep their own orders over every band, so each unit's hit points stay readable.
constexpr int kBarOrder = 900000;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBarBase{0.18f, 0.16f, 0.2f, 0.9f};
constexpr engine::Color kBarColor{231 / 255.0f, 97 / 255.0f, 144 / 255.0f, 1};
constexpr engine::Color kShieldTint{1, 1, 1, 0.7f};
// The burst's droplets: where each starts, as shares of the bubble's size from its centre, and
// its size as a share (z).
constexpr std::array<engine::Vec3, 5> kDropletsAt{{{-0.4f, 0.15f, 0.22f},
                                                   {-0.2f, 0.4f, 0.16f},
                                                   {0.05f, 0.45f, 0.2f},
                                                   {0.3f, 0.3f, 0.18f},
                                                   {0.42f, 0.05f, 0.14f}}};
// The bar picture fills the middle two fifths of its height.
constexpr float kBarHeight = 0.75f;
constexpr float kBarGap = 0.3f;

engine::SpriteRenderer* sprite(engine::Object* o, const std::string& picture, engine::Vec2 size,
                               int order, engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto* s = o->addComponent<engine::SpriteRenderer>();
    s->setPicture(picture);
    s->setColor(kWhite);
    s->size = size;
    s->pivot = pivot;
    s->setSortingOrder(order);
    return s;
}

engine::Object* child(engine::Object* parent, const std::string& name, engine::Vec3 at = {}) {
    engine::Object* o = engine::Object::create(name, parent);
    o->setLocalPosition(at);
    return o;
}

engine::Object* hidden(engine::Object* parent, const std::string& name, const std::string& picture,
                       engine::Vec2 size, engine::Vec3 at, int order) {
    engine::Object* o = child(parent, name, at);
    sprite(o, picture, size, order);
    o->setActive(false);
    return o;
}

// The bar: a dark base and, over it, the coloured share scaled across from its left end.
void bloodBar(SoldierScript& unit, engine::Object* root, float width, float height) {
    engine::Object* base = child(root, "blood_base", {0, height + kBarGap, 0});
    auto* baseSprite = sprite(base, "bar", {width, kBarHeight}, kBarOrder);
    baseSprite->setColor(kBarBase);
    engine::Object* bar = child(root, "BloodBar", {-width / 2, height + kBarGap, 0});
    engine::Object* fillObject = child(bar, "blood_bar");
    auto* fillSprite =
        sprite(fillObject, "bar", {width, kBarHeight * 0.75f}, kBarOrder + 1, {0, 0.5f});
    fillSprite->setColor(kBarColor);
    unit.bloodbarTrans = bar;
}

// The shield: the whole bubble and, for its burst, a few droplets round its rim that fly up and
// shrink away; the burst group has no picture of its own, so nothing is left once they are gone.
engine::Object* shieldBubble(engine::Object* root, float height) {
    const float size = height * 1.2f;
    engine::Object* bubble = child(root, "Bubble", {0, height / 2, 0});
    auto* script = bubble->addComponent<BubbleScript>();
    engine::Object* whole = child(bubble, "Bubble0");
    sprite(whole, "fx_bubble", {size, size}, kLayerState)->setColor(kShieldTint);
    engine::Object* burst = child(bubble, "Bubble1");
    for (const engine::Vec3 at : kDropletsAt) {
        engine::Object* droplet = child(burst, "drop", {at.x * size, at.y * size, 0});
        sprite(droplet, "fx_bubble", {size * at.z, size * at.z}, kLayerState)
            ->setColor(kShieldTint);
        script->smallBubbles.push_back(droplet);
    }
    burst->setActive(false);
    script->Bubble0 = whole;
    script->Bubble1 = burst;
    bubble->setActive(false);
    return bubble;
}

SoldierScript* unitBase(engine::Object* root, const UnitLook& look) {
    auto* unit = root->addComponent<SoldierScript>();
    engine::Object* avatar = child(root, "Avatar");
    avatar->setLocalScale({look.scale, look.scale, 1});
    auto* body = sprite(avatar, look.picture, {look.size, look.size}, kLayerAvatar, {0.5f, 0});
    body->setColor(look.tint);
    const float height = look.size * look.scale;
    bloodBar(*unit, root, look.barWidth, height);
    unit->BubbleGO = shieldBubble(root, height);
    unit->burnedGO = hidden(root, "Burned", "fx_fire", {height * 0.5f, height * 0.5f},
                            {0, height * 0.35f, 0}, kLayerState + 1);
    unit->healEffectGO =
        hidden(root, "Heal", "fx_heart", {0.5f, 0.5f}, {0.35f, height * 0.9f, 0}, kLayerState + 2);
    engine::Object* ice = child(root, "Ice");
    engine::Object* iceShrink = child(ice, "IceBlock");
    sprite(iceShrink, "fx_ice", {height, height}, kLayerState + 3, {0.5f, 0});
    ice->setActive(false);
    unit->iceGO = ice;
    unit->iceTrans = iceShrink;
    unit->hitblood_offset = {0, height + 0.6f};
    unit->bullet_offset = {0, height * 0.5f};
    unit->HittedPosition = {0, height * 0.5f};

    unit->isMe = look.isMe;
    unit->isTower = look.isTower;
    unit->isHeal = look.isHeal;
    unit->isBurner = look.isBurner;
    unit->attact_frequence_cf = look.cycle;
    unit->attact_hit_cf = look.hitTick;
    unit->motion_attact_cf = look.motionTick;
    unit->attact_distance = look.reach;
    unit->move_speed = look.speed;
    unit->isBulletFly = look.effectFlies;
    unit->isBulletFlyX = look.effectFlies;
    unit->hitEffectGO = look.effect;
    unit->WhichHero = look.whichHero;
    if (look.attack > 0) {
        unit->attact_power = look.attack;
        unit->blood_total = look.blood;
    }
    return unit;
}

// A hero's card: the badge over its head, and the looks of the attack and speed cards.
void heroCard(SoldierScript& unit, engine::Object* root, float height) {
    engine::Object* badge = child(root, "Card", {0.55f, height, 0});
    engine::Object* badgeScale = child(badge, "CardScale");
    sprite(badgeScale, "card_none", {0.5f, 0.5f}, kLayerCard);
    badge->setActive(false);
    unit.CardGO = badge;
    unit.CardScale = badgeScale;
    unit.card_position_trans = child(root, "CardPosition", {0.55f, height, 0});
    unit.Card_Attack_GO = hidden(root, "Card_Attack", "fx_star", {0.45f, 0.45f},
                                 {-0.45f, height * 0.8f, 0}, kLayerCard);
    unit.Card_Speed_GO =
        hidden(root, "Card_Speed", "fx_dust", {0.6f, 0.35f}, {0.4f, 0.1f, 0}, kLayerEffectBack);
    engine::Object* particles = child(root, "Card_Speed_Particle", {0.3f, 0.1f, 0});
    auto* burst = particles->addComponent<engine::ParticleBurst>();
    burst->count = 6;
    burst->color = {1, 1, 1, 0.8f};
    burst->directionDegrees = 0;
    burst->spreadDegrees = 40;
    burst->setSortingOrder(kLayerEffectBack);
    particles->setActive(false);
    unit.Card_Speed_Particle = particles;
}

std::unique_ptr<engine::Object> buildUnit(const std::string& name, const UnitLook& look) {
    auto root = engine::Object::createDetached(name);
    SoldierScript* unit = unitBase(root.get(), look);
    if (look.isMe && !look.isTower) {
        heroCard(*unit, root.get(), look.size * look.scale);
    }
    return root;
}

std::unique_ptr<engine::Object> buildTowerMe() {
    const UnitLook look = unit_templates::TowerMe();
    auto root = buildUnit("UnitPrefab_TowerMe", look);
    auto* unit = root->getComponent<SoldierScript>();
    // The chosen card waits beside the tower and flies into it when the battle starts.
    engine::Object* slot = child(root.get(), "CardTrans", {2.5f, look.size * 0.6f, 0});
    auto* card = sprite(slot, "card_none", {0.9f, 0.9f}, kLayerCard);
    card->setAlpha(0);
    unit->CardTrans = slot;
    unit->CardCG = card;
    return root;
}

std::unique_ptr<engine::Object> buildTowerEnemy() {
    const UnitLook look = unit_templates::TowerEnemy();
    auto root = buildUnit("UnitPrefab_TowerEnemy", look);
    auto* tower = root->addComponent<Tower_Enemy_Script>();
    tower->towerSprite = root->find("Avatar")->getComponent<engine::SpriteRenderer>();
    tower->islandTints = unit_templates::TowerTints();
    return root;
}

}  // namespace

void register_UnitPrefabs() {
    for (int hero = 0; hero < unit_templates::Heroes; ++hero) {
        const std::string name = unit_templates::HeroName(hero);
        engine::ResourceCatalog::registerBuilder(
            name, [name, hero] { return buildUnit(name, unit_templates::Hero(hero)); });
    }
    for (int island = 0; island < unit_templates::Islands; ++island) {
        for (int kind : unit_templates::EnemyKinds()) {
            const std::string name = unit_templates::EnemyName(island, kind);
            engine::ResourceCatalog::registerBuilder(name, [name, island, kind] {
                return buildUnit(name, unit_templates::Enemy(island, kind));
            });
        }
    }
    engine::ResourceCatalog::registerBuilder("UnitPrefab_TowerMe", buildTowerMe);
    engine::ResourceCatalog::registerBuilder("UnitPrefab_TowerEnemy", buildTowerEnemy);
}
