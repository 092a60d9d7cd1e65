// The second road as a new learner walks it, headless and only through the screens' own buttons:
// two lessons of the first book passed, which opens the hub's battle view; the first island's
// menu, its level and heroes; a battle won by answering well and sending heroes, which records
// the time, opens level 2 and pays the gold; back in the menu on level 2, a battle lost by
// answering wrong, which records nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Page_GameMenu.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_PassCourse.hpp"
#include "rewards/Page_Mission.hpp"
#include "rewards/Window_Encourage.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/BattleDriver.hpp"
#include "tests/e2e/GameMenuRoad.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using e2e_testing::first;

constexpr double BattleLimit = 400;

int missionCount(int id) {
    return Page_Mission::missionDict.at(id).lastDoNum;
}

/// From the course list: the course's lesson with meaning questions only, every answer right,
/// Complete, the pass page, and back to the course list.
void passCourse(e2e_testing::LessonDriver& learner, size_t course) {
    Page_OneLesson* lesson = learner.openLesson(course, true, false, false);
    ASSERT_NE(lesson, nullptr);
    learner.startQuiz(*lesson);
    for (int guard = 0; lesson->step() == Page_OneLesson::Step::Quiz && guard < 100; ++guard) {
        learner.answerRight(*lesson);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    learner.app.advance(2);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::ReviewList);
    learner.tap(lesson->CompleteButton.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_PassCourse>() != nullptr; }));
    learner.app.advance(3);
    learner.tap(first<Page_PassCourse>()->skipButton.get());
    ASSERT_TRUE(learner.app.runUntil(
        [] { return first<Page_CourseList>() != nullptr && first<Page_PassCourse>() == nullptr; }));
    learner.app.advance(5);
}

/// The menu's step 2 and its start button, until the battle plays.
TheGame* startBattle(e2e_testing::BattleDriver& battle, Page_GameMenu& menu) {
    e2e_testing::openStep2(battle.learner, menu);
    battle.learner.tap(menu.openPageButton_GAME.get());
    return battle.waitForPlay();
}

Page_GameMenu* backInTheMenu(e2e_testing::LessonDriver& learner) {
    EXPECT_TRUE(learner.app.runUntil([] { return Page_GameMenu::me && !TheGame::me; }));
    learner.app.advance(1);
    return Page_GameMenu::me.get();
}

TEST(BattleRoad, ANewLearnerPassesTwoCoursesThenWinsTheFirstBattleAndLosesTheNext) {
    e2e_testing::BattleDriver battle;
    auto& learner = battle.learner;
    learner.openCourseList();
    ASSERT_FALSE(HasFatalFailure());
    passCourse(learner, 0);
    ASSERT_FALSE(HasFatalFailure());
    learner.app.clearLog();
    passCourse(learner, 1);
    ASSERT_FALSE(HasFatalFailure());
    // Two courses with three stars bring the rating prompt over the list; the learner closes it.
    ASSERT_TRUE(learner.app.runUntil([] { return first<Window_Encourage>() != nullptr; }));
    learner.app.advance(1);
    learner.tap(first<Window_Encourage>()
                    ->object()
                    .getComponent<HalfWindowScript>()
                    ->closeWindowButtons.front()
                    .get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Window_Encourage>() == nullptr; }));
    learner.tap(first<Page_CourseList>()->closeButtons.front().get());
    ASSERT_TRUE(learner.app.runUntil([] { return Page_Index::me && !first<Page_CourseList>(); }));
    learner.closeNameWindow();

    Page_GameMenu* menu = e2e_testing::openGameMenu(learner);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Data_Level::selected_course, 1);
    const int goldBefore = DBManager::GetFunds(Constants::IGC_gold);
    const int wonBefore = missionCount(Constants::Mission_Daily_FinishGame);

    TheGame* game = startBattle(battle, *menu);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(TheGameData::me->QuestionAnswerList.empty()) << "the lessons' words";
    ASSERT_TRUE(battle.playWell(BattleLimit));
    ASSERT_EQ(TheGame::GameStatus, TheGame::GameWon);
    const int correct = game->tmp_totalCorrect;
    const int time = game->countTime;
    learner.app.advance(5);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold),
              goldBefore + 25 + std::min(50, 2 * correct));
    EXPECT_EQ(missionCount(Constants::Mission_Daily_FinishGame), wonBefore + 1);
    const auto userDb = learner.app.dataDir() / DataBaseScript::UserDbFile;
    EXPECT_EQ(
        data_testing::scalar(userDb, "SELECT level_passed FROM IslandLevelRecord WHERE id = 0"), 2);
    EXPECT_EQ(Data_Level::scores.at(0), time) << "the level's time is kept";

    learner.tap(game->Button_CloseGame_GameWinWindow.get());
    menu = backInTheMenu(learner);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Data_Level::selected_course, 2) << "the menu moves on to the level it opened";

    const int goldAfterWin = DBManager::GetFunds(Constants::IGC_gold);
    game = startBattle(battle, *menu);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(battle.playBadly(BattleLimit));
    ASSERT_EQ(TheGame::GameStatus, TheGame::GameLost);
    learner.app.advance(3);
    learner.tap(game->Button_CloseGame_GameOverWindow.get());
    ASSERT_NE(backInTheMenu(learner), nullptr);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), goldAfterWin);
    EXPECT_EQ(missionCount(Constants::Mission_Daily_FinishGame), wonBefore + 1);
    EXPECT_EQ(
        data_testing::scalar(userDb, "SELECT level_passed FROM IslandLevelRecord WHERE id = 0"), 2)
        << "a lost battle opens nothing";
}

}  // namespace
