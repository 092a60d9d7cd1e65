// The battle's short-lived looks on the virtual clock: the damage number's fade, rise and
// removal, every effect gone by its time (the dust puffs included, at their last step), an
// effect whose part went early, and a long battle whose effects do not pile up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLooks.hpp"
#include "battle/LaneRules.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/WorldText.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UnitTemplates.hpp"
#include "tests/battle/LaneStage.hpp"

namespace {

using lane_testing::LaneStage;

engine::Object* make(LaneStage& stage, const std::string& resource) {
    engine::Object* o =
        engine::ResourceCatalog::instantiate(resource, stage.ui->HitEffectParent.get());
    o->setPosition({0, 1, 0});
    return o;
}

TEST(BattleEffects, ADamageNumberShowsItsTextRisesFiveUnitsAndGoesAfterASecond) {
    LaneStage stage;
    engine::Object* number =
        battle_looks::DamageNumber(stage.ui->HitBloodParent.get(), {0, 2, 0}, 15);
    engine::Handle<engine::Object> handle(number);
    auto* text = number->getComponentInChildren<engine::WorldText>();
    EXPECT_EQ(text->text(), "-15");
    EXPECT_EQ(text->alpha(), 0) << "it fades in";
    struct Moment {
        double at;
        float alpha;
        float y;
    };
    // Fades in from 0.05 s to 0.25 s, shows until 0.6 s, fades out by 0.9 s; rises from 0.2 s.
    const std::vector<Moment> moments{
        {0.15, -1, 2}, {0.3, 1, -1}, {0.55, 1, -1}, {0.95, 0, -1}, {0.98, -1, 7},
    };
    double now = 0;
    for (const Moment& m : moments) {
        stage.app.advance(m.at - now);
        now = m.at;
        ASSERT_TRUE(handle) << "at " << m.at;
        if (m.alpha >= 0) {
            EXPECT_NEAR(text->alpha(), m.alpha, 0.02) << "at " << m.at;
        }
        if (m.y >= 0) {
            EXPECT_NEAR(number->position().y, m.y, 0.1) << "at " << m.at;
        }
    }
    stage.app.advance(0.1);
    EXPECT_FALSE(handle) << "gone about a second after it appeared";
}

TEST(BattleEffects, EveryEffectIsGoneByItsTimeTheDustPuffsAtTheirLastStep) {
    LaneStage stage;
    struct Case {
        std::string resource;
        double removedAt;
    };
    using namespace unit_templates;
    const std::vector<Case> cases{
        {EffectWarrior, 0.5625},
        {EffectMage, 0.4375},
        {EffectArcher, 0.5625},
        {EffectChampion, 0.55},
        {EffectShooter, 0.5875},
        {EffectQuick, 2},
        {EffectBoss(1), 0.35},
        {EffectBoss(3), 1},
        // The puffs have no removal of their own: they go when their last puff has faded.
        {EffectNormal, 0.04 * 2 + 0.2 + 0.2},
        {EffectBoss(5), 0.1 + 0.5},  // its shake outlasts its puffs
        {EffectBoss(6), 0.06 * 3 + 0.2 + 0.4},
        {"EffectPrefab_Soul_Me", 0.5},
        {"EffectPrefab_Soul_Enemy", 6},
    };
    for (const Case& c : cases) {
        engine::Handle<engine::Object> effect(make(stage, c.resource));
        stage.app.step();  // it starts
        stage.app.advance(c.removedAt - 0.05);
        EXPECT_TRUE(effect) << c.resource << " still playing";
        stage.app.advance(0.1);
        EXPECT_FALSE(effect) << c.resource << " gone at " << c.removedAt;
    }
}

// The last ring starts at 0.3 s and grows for 0.5 s; the last of eight pieces fades from 0.95 s
// for 0.25 s. Played again when enabled again, each goes as long after that.
TEST(BattleEffects, TheExplosionsGoWhenTheirLastPieceIsDoneAfterEachEnable) {
    LaneStage stage;
    register_EffectPrefabs_SuperPower();
    struct Case {
        const char* resource;
        double removedAt;
    };
    for (const Case& c : {Case{"EffectPrefab_SP_Explode1", 0.8},
                          Case{"EffectPrefab_SP_Explode2", 0.25 + 0.1 * 7 + 0.25}}) {
        engine::Object* effect = make(stage, c.resource);
        engine::Handle<engine::Object> handle(effect);
        stage.app.advance(0.4);
        effect->setActive(false);
        effect->setActive(true);
        stage.app.advance(c.removedAt - 0.05);
        EXPECT_TRUE(handle) << c.resource << " played again";
        if (handle && std::string(c.resource).ends_with("1")) {
            EXPECT_NEAR(effect->find("Circle2")->localScale().x, 70, 3) << "100 - 15 * 2";
        }
        stage.app.advance(0.1);
        EXPECT_FALSE(handle) << c.resource << " gone at " << c.removedAt;
    }
}

TEST(BattleEffects, AStepWhosePartIsGoneIsSkippedAndTheEffectStillGoes) {
    LaneStage stage;
    engine::Object* effect = make(stage, unit_templates::EffectWarrior);
    engine::Handle<engine::Object> handle(effect);
    stage.app.step();
    engine::Object::destroy(effect->find("impact"));
    stage.app.advance(0.6);
    EXPECT_FALSE(handle);
}

// Two heroes and a boss whose dust never removed itself, fighting without end: what the battle
// world holds after ten minutes is no more than after the first.
TEST(BattleEffects, TenMinutesOfHitsHoldNoMoreEffectsThanTheFirstMinute) {
    LaneStage stage;
    std::vector<SoldierScript*> units{
        stage.spawn(unit_templates::HeroName(0), 0),
        stage.spawn(unit_templates::HeroName(4), 0.2f),
        stage.spawn(unit_templates::EnemyName(5, unit_templates::BossKind), -0.6f),
        stage.spawn(unit_templates::EnemyName(0, 0), -0.4f),
    };
    for (SoldierScript* unit : units) {
        unit->blood_total = unit->blood_current = 1e9f;
    }
    auto held = [&] {
        return stage.ui->HitEffectParent->childCount() + stage.ui->HitBloodParent->childCount() +
               stage.ui->SoulParent->childCount();
    };
    auto fight = [&](double seconds) {
        for (double t = 0; t < seconds; t += LaneRules::TickSeconds) {
            for (SoldierScript* unit : units) {
                unit->action();
            }
            stage.app.advance(LaneRules::TickSeconds);
        }
    };
    fight(60);
    const int afterAMinute = held();
    const int tweensAfterAMinute = engine::Tweens::countActive();
    ASSERT_GT(afterAMinute, 0) << "the fight shows its hits";
    fight(540);
    EXPECT_LE(held(), afterAMinute);
    EXPECT_LE(engine::Tweens::countActive(), tweensAfterAMinute + 20);
}

}  // namespace
