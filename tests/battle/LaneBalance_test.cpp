// Whether the lane's units make every island winnable and losable: a learner who answers every
// question right and sends every hero that is ready wins each island's first and boss levels with
// the upgrades a learner has by then (four levels an island); one who answers nothing loses them.

#include <gtest/gtest.h>

#include <string>

#include "battle/TheGame.hpp"
#include "data/DBManager.hpp"
#include "tests/battle/BattleFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;

constexpr double kLongest = 600;  // seconds
constexpr int kUpgradesPerIsland = 4;

void setUpgrades(int level) {
    for (const std::string key : {"hero0_level", "hero1_level", "hero2_level", "hero3_level",
                                  "hero4_level", "towersp0_level"}) {
        DBManager::IncreasePlayerData(key, level - DBManager::GetPlayerData(key));
    }
}

int play(int island, int level, bool answers) {
    BattleSetup setup;
    setup.island = island;
    setup.level = level;
    setup.heroes = {true, true, true, true, true};
    Battle battle(setup);
    setUpgrades(kUpgradesPerIsland * island + (level > 1 ? 2 : 0));
    battle.open();
    battle.playIntro();
    if (answers) {
        battle.playWell(kLongest);
    } else {
        for (double t = 0; t < kLongest && TheGame::GameStatus == TheGame::GameRunning; t += 1) {
            battle.advance(1);
        }
    }
    return TheGame::GameStatus;
}

class LaneBalance : public ::testing::TestWithParam<int> {};

TEST_P(LaneBalance, TheIslandIsWonByAnsweringAndLostByNot) {
    const int island = GetParam();
    for (int level : {1, island == 0 ? 7 : 10}) {
        EXPECT_EQ(play(island, level, true), TheGame::GameWon) << "level " << level << " answered";
        EXPECT_EQ(play(island, level, false), TheGame::GameLost)
            << "level " << level << " unanswered";
    }
}

INSTANTIATE_TEST_SUITE_P(Islands, LaneBalance, ::testing::Range(0, 8));

}  // namespace
