/*
 * Drives a battle by simulated taps in game time. openBattle writes learning records into the user
 * database, sets the shared battle state directly instead of walking the menu, opens the battle
 * page and ends in waitForPlay. A test that reaches the battle through the menu calls waitForPlay
 * by itself. playWell and playBadly come after either one, because they read the live battle
 * through game(), which dereferences TheGame::me.
 */
#include "tests/e2e/BattleDriver.hpp"

#include <gtest/gtest.h>

#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"

namespace e2e_testing {

namespace {

constexpr int StudiedWords = 10;
// Game time between two rounds of taps. A limit of 400 seconds therefore gives at most 1600
// rounds.
constexpr double Step = 0.25;

}  // namespace

BattleDriver::BattleDriver(int screenWidth, int screenHeight)
    : learner(screenWidth, screenHeight) {}

TheGame* BattleDriver::openBattle(int island, int level, int superPower) {
    learner.openHub();
    // A fatal failure inside openHub only leaves openHub, so it has to be checked here; the null
    // return lets the caller's own assertion stop the test.
    if (::testing::Test::HasFatalFailure()) {
        return nullptr;
    }
    const auto userDb = learner.app.dataDir() / DataBaseScript::UserDbFile;
    // Ordering by id picks the same words on every run.
    const auto ids =
        data_testing::column(learner.app.dataDir() / "content.db",
                             "SELECT id FROM EnglishContent ORDER BY id LIMIT ?", {StudiedWords});
    for (const auto& id : ids) {
        data_testing::exec(userDb,
                           "INSERT INTO LearningRecord (id, is_toggled, correct_answer, "
                           "incorrect_answer, learn_time) VALUES (?, 0, 1, 0, "
                           "'2024-03-01 10:00:00')",
                           {std::stoi(id)});
    }
    // As the preparation menu leaves it.
    const auto islands = Page_Index::IslandList();
    Page_Index::selectedIslandLevel = islands.at(static_cast<size_t>(island));
    DataBaseScript::me->SelectLevelRecord(
        island, islands.at(static_cast<size_t>(island)).total_courses, false);
    Data_Level::selected_course = level;
    TheGameData::me->Array_SelectedSoldier = {true, true, false, false, false};
    TheGameData::me->Selected_SuperPower = superPower;
    // The records inserted above must be in place before this call, since the question list
    // checked next depends on the words the learner has met.
    DataBaseScript::me->SelectEnglishContentForGame();
    EXPECT_FALSE(TheGameData::me->QuestionAnswerList.empty());

    UIController::openPage("GAME", nullptr, UIController::TransitionRoundMask);
    return waitForPlay();
}

TheGame* BattleDriver::waitForPlay() {
    EXPECT_TRUE(learner.app.runUntil(
        [] { return TheGame::me && TheGame::me->object().activeInHierarchy(); }));
    learner.app.step(2);
    // The expectation above records a failure without leaving the function, so a page that never
    // came, or has gone again, is caught here before game() dereferences it.
    if (!TheGame::me) {
        return nullptr;
    }
    auto& g = game();
    if (g.Window_HowToPlay_GO && g.Window_HowToPlay_GO->activeInHierarchy()) {
        learner.app.advance(1);
        learner.tap(g.Button_HowToPlay_Start.get());
    }
    // Play counts as started once the cover is off. If it stays on, the failure is recorded but
    // the page is still returned, so a non-null result alone does not prove that play began.
    EXPECT_TRUE(learner.app.runUntil([&g] { return !g.coverGameGO->activeSelf(); }));
    return &g;
}

void BattleDriver::tapIfFree(engine::Object* o) {
    if (o != nullptr && o->activeInHierarchy()) {
        learner.tap(*o);
    }
}

// The end is tested before each round, so a battle that is already over gets no tap. The result
// says only that it ended; the caller reads GameStatus to tell a win from a loss.
bool BattleDriver::playWell(double maxSeconds) {
    auto& g = game();
    for (double t = 0; t < maxSeconds && !ended(); t += Step) {
        if (!g.blockGO->activeSelf()) {
            tapIfFree(&g.CorrectButton->object());
        }
        // Heroes are tried even while the answers are blocked. Each hero's flags are read just
        // before its own tap, so a change caused by an earlier tap in the same round counts.
        for (const auto& button : g.createSoldierButtons) {
            auto* hero = button->object().getComponent<createSoldierButtonScript>();
            if (hero->isReady && hero->isEnoughEnergy) {
                tapIfFree(&button->object());
            }
        }
        learner.app.advance(Step);
    }
    return ended();
}

bool BattleDriver::playBadly(double maxSeconds) {
    auto& g = game();
    for (double t = 0; t < maxSeconds && !ended(); t += Step) {
        if (!g.blockGO->activeSelf()) {
            tapIfFree(&g.WrongButton1->object());
        } else if (g.blockWrongGO->activeInHierarchy() && !g.LearnButtonCover_GO->activeSelf()) {
            // Reached only while the answers are blocked, so a round makes at most one tap: a
            // wrong answer or the learn button.
            tapIfFree(&g.LearnButton->object());
        }
        learner.app.advance(Step);
    }
    return ended();
}

}  // namespace e2e_testing
