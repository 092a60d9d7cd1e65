// Whole battles, headless, on the first island's first level, played with a finger through the
// battle page's own buttons: a learner who answers right and sends heroes wins, and the level
// time, the next level, the gold, the missions and the learning records follow; a learner who
// answers wrong and sends no hero loses, with no gold and no time. Both leave to the menu.

#include <gtest/gtest.h>

#include <map>

#include "battle/TheGame.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/BattleDriver.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

// Seconds of game time, not of waiting. A battle still running at the limit makes the play call
// return false, which fails the test.
constexpr double BattleLimit = 400;

// Copies the counts out, so a snapshot keeps its values while missionDict goes on changing.
std::map<int, int> missionCounts() {
    std::map<int, int> counts;
    for (const auto& [id, mission] : Page_Mission::missionDict) {
        counts[id] = mission.lastDoNum;
    }
    return counts;
}

// SUM over no rows is NULL, which COALESCE turns into 0. The column name is pasted into the SQL
// because a name cannot be bound as a parameter, so pass only fixed column names.
long long sum(e2e_testing::BattleDriver& driver, const char* column) {
    return data_testing::scalar(
        driver.learner.app.dataDir() / DataBaseScript::UserDbFile,
        std::string("SELECT COALESCE(SUM(") + column + "), 0) FROM LearningRecord");
}

// Asks for both conditions, so a wait on it does not finish while the battle page still exists
// beside the menu.
bool menuShown() {
    auto* menu = UIController::me->PAGE_TRANS->findChild("PagePrefab_GameMenu");
    return menu != nullptr && !TheGame::me;
}

// Takes its snapshots after openBattle and compares differences, so the seeded records and the
// starting funds do not matter. Everything needed from the game pointer is read before the close
// button is tapped, because the page is gone once menuShown holds.
TEST(BattleRun, ALearnerWhoAnswersWellAndSendsHeroesWinsTheFirstLevel) {
    e2e_testing::BattleDriver driver;
    TheGame* game = driver.openBattle(0, 1);
    ASSERT_NE(game, nullptr);
    const int goldBefore = DBManager::GetFunds(Constants::IGC_gold);
    const auto missionsBefore = missionCounts();
    // Already includes the right answers that openBattle seeded, one for each studied word.
    const long long rightBefore = sum(driver, "correct_answer");

    ASSERT_TRUE(driver.playWell(BattleLimit)) << "the battle ended";
    ASSERT_EQ(TheGame::GameStatus, TheGame::GameWon);
    // Copied as soon as the battle ends; the mission checks need these numbers after the page has
    // closed.
    const int correct = game->tmp_totalCorrect;
    const int produced = game->tmp_totalProduce;
    const int defeats = game->tmp_totalDefeats;
    const int time = game->countTime;
    EXPECT_GT(correct, 0) << "time " << time << " defeats " << defeats << " produced " << produced;
    EXPECT_GT(produced, 0);
    // Gives the ending time to play out before the window, the gold and the records are checked.
    driver.learner.app.advance(5);
    EXPECT_TRUE(game->Window_GameWin->activeInHierarchy());
    // A win pays 25 plus 2 for each right answer, with that second part capped at 50: 10 right
    // answers give 45, and 25 or more give 75.
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold),
              goldBefore + 25 + std::min(50, 2 * correct));
    EXPECT_EQ(sum(driver, "correct_answer"), rightBefore + correct);
    EXPECT_EQ(Data_Level::course_passed, 2) << "level 2 opens";
    // Reads the opened level from the user database as well, so it is known to be stored and not
    // only held in memory.
    EXPECT_EQ(data_testing::scalar(driver.learner.app.dataDir() / DataBaseScript::UserDbFile,
                                   "SELECT level_passed FROM IslandLevelRecord WHERE id = 0"),
              2);
    // Levels count from 1 and scores from 0, so level 1 has its time at index 0.
    EXPECT_EQ(Data_Level::scores.at(0), time);

    driver.learner.tap(game->Button_CloseGame_GameWinWindow.get());
    ASSERT_TRUE(driver.learner.app.runUntil(menuShown));
    // Taken after the return to the menu, so credits given while leaving the battle are included.
    const auto missionsAfter = missionCounts();
    // One finished battle adds 1, while the other three missions grow by the battle's own
    // counters. With 12 right answers, for example, Mission_Cont_Correct must rise by exactly 12.
    const std::map<int, int> credited{{Constants::Mission_Daily_FinishGame, 1},
                                      {Constants::Mission_Cont_Correct, correct},
                                      {Constants::Mission_Cont_Produce, produced},
                                      {Constants::Mission_Daily_Defeats, defeats}};
    for (const auto& [id, added] : credited) {
        EXPECT_EQ(missionsAfter.at(id), missionsBefore.at(id) + added) << "mission " << id;
    }
}

// The mirror of the winning run: only the wrong answers may grow, while gold, opened level, level
// time and the two missions compared stay as they were.
TEST(BattleRun, ALearnerWhoAnswersWrongAndSendsNoHeroLoses) {
    e2e_testing::BattleDriver driver;
    TheGame* game = driver.openBattle(0, 1);
    ASSERT_NE(game, nullptr);
    const int goldBefore = DBManager::GetFunds(Constants::IGC_gold);
    const auto missionsBefore = missionCounts();
    const long long wrongBefore = sum(driver, "incorrect_answer");

    ASSERT_TRUE(driver.playBadly(BattleLimit)) << "the battle ended";
    ASSERT_EQ(TheGame::GameStatus, TheGame::GameLost);
    driver.learner.app.advance(3);
    EXPECT_TRUE(game->Window_GameOverWindow->activeInHierarchy());
    // The driver does not count its wrong taps, so only growth can be checked, not an exact
    // number.
    EXPECT_GT(sum(driver, "incorrect_answer"), wrongBefore);
    EXPECT_EQ(game->tmp_totalCorrect, 0);
    EXPECT_EQ(game->tmp_totalProduce, 0);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), goldBefore);
    EXPECT_EQ(Data_Level::course_passed, 1);
    // Zero stands for no time kept: the lost battle also lasted a while, but its time must not be
    // recorded.
    EXPECT_EQ(Data_Level::scores.at(0), 0);

    driver.learner.tap(game->Button_CloseGame_GameOverWindow.get());
    ASSERT_TRUE(driver.learner.app.runUntil(menuShown));
    const auto missionsAfter = missionCounts();
    // A lost battle does not count as a finished one for this mission.
    EXPECT_EQ(missionsAfter.at(Constants::Mission_Daily_FinishGame),
              missionsBefore.at(Constants::Mission_Daily_FinishGame));
    EXPECT_EQ(missionsAfter.at(Constants::Mission_Cont_Produce),
              missionsBefore.at(Constants::Mission_Cont_Produce));
}

}  // namespace
