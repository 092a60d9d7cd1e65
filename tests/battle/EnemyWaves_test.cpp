// The enemy waves on the virtual clock: the loop rows repeat, the one-pass rows run once, the
// boss comes at once at its height, random codes spawn either kind with its own strength, and a
// pause of the spawn timers shifts every spawn.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/EnemyWaves.hpp"
#include "battle/UnitStrength.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "tests/battle/LaneStage.hpp"

namespace {

using lane_testing::LaneStage;

// The times at which units appeared, over the given seconds, with their template names.
struct Spawns {
    // Entry i of times and entry i of names describe the same unit, so the two lists grow
    // together.
    std::vector<double> times;
    std::vector<std::string> names;
};

// Steps the app frame by frame and notes the units that are new under SoldierParent after each
// step. known counts the children already noted, so the result holds as long as new units join at
// the end and none leave while it watches. A negative pauseAt means no pause.
Spawns watch(LaneStage& stage, double seconds, double pauseAt = -1, double pauseFor = 0) {
    Spawns seen;
    size_t known = 0;
    // The end is fixed before the pause, so the pause uses up part of the window: 26 seconds with
    // a pause of 3 leave the timers 23 seconds to run.
    const double end = engine::Time::time() + seconds;
    bool paused = false;
    while (engine::Time::time() < end) {
        // pauseAt is compared with the clock itself, while seconds counts from the call. The flag
        // keeps the pause from starting again once the time has passed.
        if (pauseAt >= 0 && !paused && engine::Time::time() >= pauseAt) {
            engine::Tweens::pause(stage.game->c21.get());
            stage.app.advance(pauseFor);
            engine::Tweens::play(stage.game->c21.get());
            paused = true;
        }
        stage.app.step();
        const auto& units = stage.ui->SoldierParent->children();
        for (; known < units.size(); ++known) {
            seen.times.push_back(engine::Time::time());
            seen.names.push_back(units[known]->name());
        }
    }
    return seen;
}

void expectTimes(const std::vector<double>& seen, const std::vector<double>& wanted) {
    // The sizes must agree first, because the loop reads both lists with the same index.
    ASSERT_EQ(seen.size(), wanted.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        // Each row's timer starts on the frame after the previous spawn.
        EXPECT_NEAR(seen[i], wanted[i], 0.15) << "spawn " << i;
    }
}

TEST(EnemyWaves, LoopRowsRepeatForAsLongAsTheBattleRuns) {
    LaneStage stage;
    stage.game->enemyArray_loop = {{9, 2}, {3, 8}, {0, 10}, {6, 12}};
    stage.game->createEnemy_loop(0);
    const Spawns spawns = watch(stage, 43);
    // The second number of a row is the wait after the previous spawn: 2, then 2+8=10, 10+10=20
    // and 20+12=32. The rows then start over, 32+2=34 and 34+8=42, and the next spawn at 52 lies
    // outside the 43 seconds.
    expectTimes(spawns.times, {2, 10, 20, 32, 34, 42});
    EXPECT_EQ(spawns.names.front(), "UnitPrefab_Enemy0_9");
    EXPECT_EQ(spawns.names.at(3), "UnitPrefab_Enemy0_6");
    EXPECT_EQ(spawns.names.at(4), "UnitPrefab_Enemy0_9");
}

TEST(EnemyWaves, PausingTheSpawnTimerShiftsEverySpawnByThePause) {
    LaneStage stage;
    stage.game->enemyArray_loop = {{9, 2}, {3, 8}, {0, 10}, {6, 12}};
    stage.game->createEnemy_loop(0);
    const Spawns spawns = watch(stage, 26, 5, 3);
    // The pause from 5 to 8 falls into the second row's wait, so 10 becomes 13 and 20 becomes 23.
    // The fourth spawn, due at 35, is outside the window.
    expectTimes(spawns.times, {2, 13, 23});
}

TEST(EnemyWaves, OnePassRowsRunOnceAndTheBossComesAtOnceAtItsHeight) {
    LaneStage stage;
    stage.game->enemyArray_one = {{20, 0}, {5, 50}, {2, 60}};
    stage.game->createEnemy_one(0);
    const Spawns spawns = watch(stage, 120);
    expectTimes(spawns.times, {0, 50, 110});
    EXPECT_EQ(spawns.names.front(), "UnitPrefab_Enemy0_20");
    // The boss's row has no wait, so it is the first child.
    engine::Object* boss = stage.ui->SoldierParent->child(0);
    EXPECT_FLOAT_EQ(boss->position().y, enemy_waves::BossHeight);
    EXPECT_TRUE(boss->getComponent<SoldierScript>()->isBoss);
}

TEST(EnemyWaves, NoRowsAndAnEndedBattleSpawnNothing) {
    LaneStage stage;
    stage.game->createEnemy_one(0);
    stage.game->enemyArray_loop = {{9, 1}};
    // The status is set before the loop starts; in a running battle the row {9, 1} would spawn
    // within the 3 seconds watched.
    TheGame::GameStatus = TheGame::GameWon;
    stage.game->createEnemy_loop(0);
    EXPECT_TRUE(watch(stage, 3).times.empty());
}

TEST(EnemyWaves, ARandomCodeSpawnsEitherKindWithThatKindsStrength) {
    LaneStage stage;
    // A fixed seed gives the same draws on each run, so the counts at the end don't vary.
    stage.app.seed(11);
    // With no wait, this one row repeats fast enough for 200 steps to bring the more than 120
    // units that the counts below need.
    stage.game->enemyArray_loop = {{22, 0}};
    stage.game->createEnemy_loop(0);
    stage.app.step(200);
    std::map<std::string, int> kinds;
    for (const auto& unit : stage.ui->SoldierParent->children()) {
        const auto* soldier = unit->getComponent<SoldierScript>();
        // A name other than the first falls to 12 here; the assertion that follows stops the test
        // on an unknown name before the strengths are compared.
        const int kind = unit->name() == "UnitPrefab_Enemy0_0" ? 0 : 12;
        ASSERT_TRUE(unit->name() == "UnitPrefab_Enemy0_0" || unit->name() == "UnitPrefab_Enemy0_12")
            << unit->name();
        EXPECT_EQ(soldier->blood_total, unit_strength::Enemy(kind, 0, 1).blood) << unit->name();
        EXPECT_LE(std::abs(unit->position().y), enemy_waves::SpawnHalfHeight);
        ++kinds[unit->name()];
    }
    // A kind that didn't come is read from the map as 0, which fails the comparison.
    EXPECT_GT(kinds["UnitPrefab_Enemy0_0"], 60);
    EXPECT_GT(kinds["UnitPrefab_Enemy0_12"], 60);
}

}  // namespace
