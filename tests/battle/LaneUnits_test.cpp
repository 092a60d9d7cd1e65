// The units as the battle shows them, on the virtual clock: hits with their numbers and flash,
// the death after its short delay with one soul however many fatal hits, towers deciding the
// battle once, the ice block, burning that keeps the battle's clock, heals that take a fallen unit
// out at once, the tick over a snapshot, and the drawing bands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/LaneRules.hpp"
#include "engine/Tweens.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/world/WorldText.hpp"
#include "screens/BubbleScript.hpp"
#include "tests/battle/LaneStage.hpp"

namespace {

using lane_testing::LaneStage;

// The learner's units walk towards smaller x, so most tests stand the hero at a positive x and the
// enemy at a negative one. In the tests with two heroes on one side, the smaller x is the one
// further ahead.
constexpr const char* kHero = "UnitPrefab_Hero0";
constexpr const char* kEnemy = "UnitPrefab_Enemy0_0";

// Gathers the texts in child order at the moment of the call, skipping children that carry no
// WorldText. The tests read back() as the newest number, which holds as long as new numbers are
// added at the end.
std::vector<std::string> numbers(const LaneStage& stage) {
    std::vector<std::string> texts;
    for (const auto& child : stage.ui->HitBloodParent->children()) {
        if (auto* text = child->getComponentInChildren<engine::WorldText>()) {
            texts.push_back(text->text());
        }
    }
    return texts;
}

// Neither lookup is checked, so the unit's prefab must have a child named Avatar with a
// SpriteRenderer on it.
engine::SpriteRenderer* avatar(SoldierScript* unit) {
    return unit->object().find("Avatar")->getComponent<engine::SpriteRenderer>();
}

TEST(LaneUnits, AHitShowsWhatItTookFlashesAndShrinksTheBar) {
    LaneStage stage;
    SoldierScript* enemy = stage.spawn(kEnemy, -5);
    // Total and current are set together so that the bar's fraction is known: 25 - 15 leaves 10,
    // and 10 / 25 is the 0.4 checked below.
    enemy->blood_total = enemy->blood_current = 25;
    enemy->attacked(15, -1, 0, 0.1f);
    EXPECT_EQ(numbers(stage), (std::vector<std::string>{"-15"}));
    EXPECT_GT(avatar(enemy)->flashAmount(), 0);
    EXPECT_EQ(avatar(enemy)->color(), SoldierScript::FlashColor);
    // The flash and its colour are checked straight after the hit, before the clock moves; 0.3 s
    // is enough for both to be over.
    stage.app.advance(0.3);
    EXPECT_EQ(avatar(enemy)->flashAmount(), 0);
    const auto* bar =
        enemy->object().find("BloodBar/blood_bar")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(bar->flashAmount(), 0) << "the bar is not left white";
    EXPECT_NE(avatar(enemy)->color(), SoldierScript::FlashColor);
    EXPECT_NEAR(enemy->bloodbarTrans->localScale().x, 0.4f, 1e-4);
    enemy->attacked(7.5f, -1, 0, 0.1f);
    EXPECT_EQ(numbers(stage).back(), "-7.5");
    // Only 2.5 is left after 10 - 7.5, so a hit of 40 shows 2.5: the number is what was really
    // taken, not the strength of the hit.
    enemy->attacked(40, -1, 0, 0.1f);
    EXPECT_EQ(numbers(stage).back(), "-2.5") << "no more than was left";
}

TEST(LaneUnits, AShieldOfTwoTakesTwoHitsAndTheSecondBurstsItsBubble) {
    LaneStage stage;
    SoldierScript* hero = stage.spawn(kHero, 5);
    hero->blood_total = hero->blood_current = 25;
    hero->EnableBubble(2);
    auto* bubble = hero->BubbleGO->getComponent<BubbleScript>();
    // An ASSERT, because the pointer is dereferenced from here on and a null one would crash the
    // whole run.
    ASSERT_NE(bubble, nullptr);
    hero->attacked(10, -1, 0, 0.1f);
    stage.app.advance(0.3);
    EXPECT_TRUE(bubble->Bubble0->activeSelf()) << "one hit absorbed, the bubble holds";
    hero->attacked(10, -1, 0, 0.1f);
    stage.app.advance(0.3);
    EXPECT_FALSE(bubble->Bubble0->activeSelf());
    EXPECT_TRUE(bubble->Bubble1->activeSelf()) << "the burst's droplets";
    // Without the shield the two hits of 10 would have left 5.
    EXPECT_FLOAT_EQ(hero->blood_current, 25) << "both hits absorbed";
}

TEST(LaneUnits, TwoFatalHitsAtOnceReleaseOneSoulAndOneDeath) {
    LaneStage stage;
    SoldierScript* enemy = stage.spawn(kEnemy, -5);
    // The unit is destroyed during the test, after which the raw pointer dangles. The handle turns
    // false instead, so it is what the last check uses.
    engine::Handle<SoldierScript> handle(enemy);
    enemy->attacked(100, -1, 0, 0.1f);
    enemy->attacked(100, -1, 0, 0.1f);
    EXPECT_EQ(numbers(stage).size(), 1u) << "the second hit found nothing left to take";
    stage.app.advance(0.1);
    EXPECT_EQ(stage.souls(), 1);
    EXPECT_EQ(stage.game->tmp_totalDefeats, 1);
    // The death comes in two stages. By 0.1 s the unit is counted, off the list and inactive, but
    // its object still exists, which is why enemy can still be read here.
    EXPECT_TRUE(TheGame::GO_List_enemy.empty());
    EXPECT_FALSE(enemy->object().activeSelf());
    // The removal delay depends on the unit's own attact_hit_cf. The argument is worked out before
    // the clock moves, while the unit is still there to be read.
    stage.app.advance(0.2 + 0.25 * enemy->attact_hit_cf + 0.05);
    EXPECT_FALSE(handle) << "removed once its delay ran";
}

TEST(LaneUnits, TheFirstTowerToFallDecidesTheBattle) {
    LaneStage stage;
    SoldierScript* mine = stage.spawn("UnitPrefab_TowerMe", 15);
    SoldierScript* theirs = stage.spawn("UnitPrefab_TowerEnemy", -15);
    // The damage is far more than needed, so one hit fells the tower; the short advance after it
    // lets the fall be handled before the status is read.
    theirs->attacked(10000, -1, 0, 0.1f);
    stage.app.advance(0.1);
    EXPECT_EQ(TheGame::GameStatus, TheGame::GameWon);
    mine->attacked(10000, -1, 0, 0.1f);
    stage.app.advance(0.1);
    EXPECT_EQ(TheGame::GameStatus, TheGame::GameWon) << "a later fall changes nothing";
}

TEST(LaneUnits, IcedForFiveSecondsTheBlockStaysThreeThenShrinksForTwo) {
    LaneStage stage;
    SoldierScript* hero = stage.spawn(kHero, 5);
    stage.game->action();
    stage.app.advance(0.1);  // in the middle of a step
    // Taken mid-step and compared exactly later, so even a small drift under the ice would fail
    // the test.
    const float x = hero->object().position().x;
    hero->SetIce(true, 5);
    EXPECT_TRUE(hero->isIced);
    EXPECT_TRUE(hero->iceGO->activeSelf());
    // Checkpoints on the 5 s of ice: at 2.9 s the block is still whole, at 4 s one of the two
    // shrinking seconds has gone and the height is 1 - 1/2 = 0.5, and at 5.1 s the ice is over.
    stage.app.advance(2.9);
    EXPECT_FLOAT_EQ(hero->iceTrans->localScale().y, 1);
    stage.app.advance(1.1);  // 4 s: halfway through the shrink
    EXPECT_NEAR(hero->iceTrans->localScale().y, 0.5f, 0.05f);
    EXPECT_TRUE(hero->isIced);
    EXPECT_EQ(hero->object().position().x, x) << "its walk waits";
    stage.app.advance(1.1);
    EXPECT_FALSE(hero->isIced);
    EXPECT_FALSE(hero->iceGO->activeSelf());
    stage.app.advance(0.3);
    EXPECT_LT(hero->object().position().x, x) << "the paused walk goes on";
}

TEST(LaneUnits, BossesAndBurnersCannotBeIced) {
    LaneStage stage;
    SoldierScript* boss = stage.place("UnitPrefab_Enemy3_20", -10);
    boss->Init_Enemy(20);
    SoldierScript* burner = stage.spawn("UnitPrefab_Enemy6_5", -8);
    stage.app.step();
    boss->SetIce(true, 5);
    burner->SetIce(true, 5);
    EXPECT_FALSE(boss->isIced || burner->isIced);
    // A refused freeze must leave no block on the screen either, so the object is checked as well
    // as the flag.
    EXPECT_FALSE(boss->iceGO->activeSelf() || burner->iceGO->activeSelf());
}

// Burning keeps the battle's clock: it stops while the battle is paused.
TEST(LaneUnits, ABurningHeroBurnsOnTheTicksAndNotWhileTheBattleIsPaused) {
    LaneStage stage;
    SoldierScript* hero = stage.spawn(kHero, 5);
    hero->blood_total = hero->blood_current = 100;
    hero->BeBurned(1, 5);
    EXPECT_TRUE(hero->burnedGO->activeSelf());
    // This direct call is the first burning tick and the clock adds four more. Five ticks at 5
    // each take the 100 down to 75.
    stage.game->action();
    stage.app.advance(1.1);  // four more ticks
    const float afterASecond = hero->blood_current;
    EXPECT_EQ(afterASecond, 75);
    // The ticks come from the tween bound to c1, so pausing that target stops the burning while
    // the app's own clock runs on for 3 s.
    engine::Tweens::pause(stage.game->c1.get());
    stage.app.advance(3);
    EXPECT_EQ(hero->blood_current, afterASecond);
    engine::Tweens::play(stage.game->c1.get());
    // Only a drop is checked, not its size, because how many ticks fit into 0.6 s depends on where
    // the pause caught the clock.
    stage.app.advance(0.6);
    EXPECT_LT(hero->blood_current, afterASecond);
}

TEST(LaneUnits, AHealThatLeavesAUnitAtNothingRemovesItAtOnceWithoutASoul) {
    LaneStage stage;
    SoldierScript* hero = stage.spawn(kHero, 5);
    engine::Handle<SoldierScript> handle(hero);
    // Set directly, so no hit and no ordinary death is under way: -10 + 3 is -7, still nothing,
    // and the heal itself has to remove the unit.
    hero->blood_current = -10;
    hero->healed(3);
    // No time passes between the heal and these two checks, so leaving the list and going inactive
    // must happen inside healed(); only the object's destruction waits for the next step.
    EXPECT_TRUE(TheGame::GO_List_me.empty());
    EXPECT_FALSE(hero->object().activeSelf());
    stage.app.step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(stage.souls(), 0);
}

TEST(LaneUnits, TheTickActsOnTheLearnersUnitsThenTheEnemiesSkippingTheGone) {
    LaneStage stage;
    SoldierScript* hero = stage.spawn(kHero, 5);
    SoldierScript* gone = stage.spawn(kHero, 6);
    SoldierScript* enemy = stage.spawn(kEnemy, -5);
    const int heroCount = hero->counter, goneCount = gone->counter, enemyCount = enemy->counter;
    // Destroyed while it is still on the list, so the tick meets a unit that is on its way out.
    engine::Object::destroy(&gone->object());
    stage.game->action();
    EXPECT_EQ(hero->counter, heroCount + 1);
    // Reading gone is still valid because no step has run since destroy(), which only marks the
    // object until then.
    EXPECT_EQ(gone->counter, goneCount);
    EXPECT_EQ(enemy->counter, enemyCount + 1);
    // The destroyed unit still takes a place here. The hero at 5 sorts before the one at 6.
    ASSERT_EQ(TheGame::GO_List_me.size(), 2u);
    EXPECT_EQ(TheGame::GO_List_me.front().get(), hero) << "furthest ahead first";
}

TEST(LaneUnits, AFightMovesTheCameraToTheMiddleOfTheFrontsThenLeavesItToTheLearner) {
    LaneStage stage;
    // Switched on first, so that finding it off after two ticks proves that the fight did it.
    stage.game->camMoveCameraByScript = true;
    SoldierScript* hero = stage.spawn(kHero, -9.5f);
    stage.spawn(kEnemy, -10);
    stage.game->action();
    stage.game->action();
    EXPECT_FALSE(stage.game->camMoveCameraByScript);
    stage.app.advance(2);
    // With the hero near -9.5 and the enemy at -10 the middle is about -9.75. The hero's present
    // laneX is used, and 0.3 allows for small moves.
    EXPECT_NEAR(stage.ui->cameraTrans->position().x, (hero->laneX - 10) / 2, 0.3f);
    stage.app.advance(5.1);
    EXPECT_TRUE(stage.game->camMoveCameraByScript);
}

TEST(LaneUnits, ACardShowsItsBadgeHalfASecondAfterTheHeroStarts) {
    LaneStage stage;
    // Placed rather than spawned, so that the card is given before the unit's first step; the
    // badge's delay is counted from its start.
    SoldierScript* hero = stage.place(kHero, 5);
    const float reach = hero->attact_distance;
    hero->EnableDoubleAttack();
    EXPECT_EQ(hero->attact_power, 6);
    stage.app.step();
    EXPECT_FALSE(hero->CardGO->activeSelf());
    stage.app.advance(0.8);
    EXPECT_TRUE(hero->CardGO->activeSelf());
    EXPECT_EQ(hero->CardScale->getComponentInChildren<engine::SpriteRenderer>()->picture(),
              "card_type_3");
    EXPECT_EQ(hero->attact_distance, reach) << "hero 0 keeps its reach";
    EXPECT_FLOAT_EQ(hero->object().find("Avatar")->localScale().x, SoldierScript::CardEnlarge);
}

TEST(LaneUnits, AUnitLowerOnTheScreenDrawsInFrontAndTheBarsKeepTheirOrder) {
    LaneStage stage;
    SoldierScript* high = stage.spawn(kHero, 5, 0.25f);
    SoldierScript* low = stage.spawn(kEnemy, -5, -0.25f);
    EXPECT_GT(avatar(low)->sortingOrder(), avatar(high)->sortingOrder());
    // Equal remainders mean that the two orders differ by a whole multiple of 50: the height moves
    // a unit by whole bands, and its avatar keeps the same place inside the band.
    EXPECT_EQ(avatar(low)->sortingOrder() % 50, avatar(high)->sortingOrder() % 50);
    const auto* bar =
        low->object().find("BloodBar/blood_bar")->getComponent<engine::SpriteRenderer>();
    const int barOrder = bar->sortingOrder();
    // A third unit, lower than both, would show up here if adding a unit reordered the bars
    // already on the field.
    stage.spawn(kHero, 0, -0.3f);
    EXPECT_EQ(bar->sortingOrder(), barOrder);
}

}  // namespace
