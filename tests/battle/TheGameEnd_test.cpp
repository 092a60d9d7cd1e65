// The end of the battle, the pause and leaving, on the battle page: the win with its missions,
// level time, gold and close-button count-down; the prize-reel button that replaces the page
// before the gold; the loss; the pause that resumes only what it stopped; and what leaving
// credits and uses up.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/world/Animator.hpp"
#include "screens/UIController.hpp"
#include "tests/battle/BattleFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;

// Gold is read straight from the stored funds. The tests below take it once before the event and
// once after it and compare the two, so the balance a learner starts with does not matter.
int gold() {
    return DBManager::GetFunds(Constants::IGC_gold);
}

/// Whether the clip was played after the first `from` sounds of the run.
bool played(const std::string& clip, size_t from) {
    // The list holds the sounds of the whole run and not just of one battle, so a test notes its
    // length first and looks only at what came later.
    const auto& sounds = engine::AudioService::played();
    // The start is held to the size of the list, since an iterator past the end would be undefined
    // behaviour. A clip counts when its name contains the text, so a path or an ending around it
    // does no harm.
    return std::any_of(sounds.begin() + static_cast<std::ptrdiff_t>(std::min(from, sounds.size())),
                       sounds.end(),
                       [&](const auto& s) { return s.clip.find(clip) != std::string::npos; });
}

/// The enemy tower falls: runs until the next tick has ended the battle.
void win(Battle& battle) {
    // Only the status is set; no tower takes damage. The controller notices the status in a later
    // step and opens the window, which is the sign waited for here. When it does not open in time,
    // the failure is recorded but the test goes on.
    TheGame::GameStatus = TheGame::GameWon;
    EXPECT_TRUE(
        battle.app.runUntil([&] { return battle.game().Window_GameWin->activeSelf(); }, 60));
}

TEST(TheGameEnd, AWinCreditsTheMissionsRecordsTheTimeAndGrantsTheGoldAfterADelay) {
    // Gold for a win by right answers. The first ten add 20 to the basic 25, but the next twenty
    // add only 30, so the gold does not grow evenly: two for each answer would give 85 at thirty,
    // not 75.
    struct Case {
        int correct;
        int gold;
    };
    for (const Case& c : {Case{0, 25}, Case{10, 45}, Case{30, 75}}) {
        BattleSetup setup;
        setup.level = 1;  // the level the learner has reached
        Battle battle(setup);
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr);
        battle.playIntro();
        // The clock must have moved off zero before the win, because a score of 0 is also what the
        // loss and the leaving tests expect of a level that was not won.
        battle.advance(3);
        // The count of right answers is written directly, so the gold can be tested without
        // playing through thirty questions.
        game->tmp_totalCorrect = c.correct;
        // The starting values are read after the battle has opened and before the win, so only
        // what the win itself changes is measured.
        const int goldBefore = gold();
        const int missionBefore = battle.mission(Constants::Mission_Daily_FinishGame);
        const int finishedBefore = GameManager::totalFinishGame;
        win(battle);
        EXPECT_TRUE(battle.shown(game->Window_GameWin.get()));
        EXPECT_EQ(battle.mission(Constants::Mission_Daily_FinishGame), missionBefore + 1);
        EXPECT_EQ(GameManager::totalFinishGame, finishedBefore + 1);
        EXPECT_EQ(game->Text_GameWinGold->text(), std::to_string(c.gold));
        EXPECT_EQ(game->Text_GameWinTime->text(), game->text_CountTime.front()->text());
        // Levels count from 1 and the scores from 0: level 1 has its time at index 0.
        EXPECT_EQ(Data_Level::scores[static_cast<size_t>(battle.setup.level - 1)], game->countTime);
        EXPECT_EQ(Data_Level::course_passed, battle.setup.level + 1) << "the next level opens";
        // An entry may be an empty handle, when the unit was destroyed, or a unit that is merely
        // inactive. Both count as gone, and the handle has to be tested before the unit is reached
        // through it.
        for (const auto& unit : TheGame::GO_List_enemy) {
            EXPECT_FALSE(unit && unit->object().activeSelf()) << "the enemies are gone";
        }
        // The two checks close in on the delay: nothing after 1.2 s, everything after 1.3 s, both
        // counted from the step that showed the window.
        battle.advance(1.2);
        EXPECT_EQ(gold(), goldBefore) << c.correct << " right: not yet";
        battle.advance(0.1);
        EXPECT_EQ(gold(), goldBefore + c.gold) << c.correct << " right";
    }
}

TEST(TheGameEnd, TheWinPlaysItsSoundsAndCountsDownBeforeItsCloseButton) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    // Sounds of the intro and of earlier tests are already in the list, so the search has to start
    // behind them.
    const size_t soundsBefore = engine::AudioService::played().size();
    win(battle);
    // The object is kept rather than the button, because its active flag is what the count-down
    // switches.
    auto* close = &game->Button_CloseGame_GameWinWindow->object();
    struct Step {
        double at;
        const char* count;
        bool closeShown;
    };
    // The times in the table count from the win, while advance takes a length. Each round
    // therefore runs only the difference: from 0.1 to 2.15 that is 2.05 s.
    double now = 0;
    // The steps lie just before and just after each change: 3 turns to 2 between 2.15 and 2.25 s,
    // and 2 to 1 between 3.35 and 3.45 s. The button appears together with the 1, so no 0 is
    // waited for.
    for (const Step& s : {Step{0.1, "3", false}, Step{2.15, "3", false}, Step{2.25, "2", false},
                          Step{3.35, "2", false}, Step{3.45, "1", true}}) {
        battle.advance(s.at - now);
        now = s.at;
        EXPECT_EQ(game->Text_ShowCloseButtonTime->text(), s.count) << "at " << s.at;
        EXPECT_EQ(close->activeSelf(), s.closeShown) << "at " << s.at;
    }
    EXPECT_FLOAT_EQ(game->Button_CloseGame_GameWinWindow_CG->alpha, 0) << "fades in from 4.4 s";
    EXPECT_TRUE(played("victory03", soundsBefore));
    EXPECT_TRUE(played("applause01", soundsBefore));
    // This brings the time to 3.45 + 1.4 = 4.85 s, by which the fade that starts at 4.4 s has to
    // be finished.
    battle.advance(1.4);
    EXPECT_FLOAT_EQ(game->Button_CloseGame_GameWinWindow_CG->alpha, 1);
    close->getComponent<engine::Button>()->click();
    // The menu comes after a page transition, so the test waits for it instead of checking right
    // after the click.
    EXPECT_TRUE(battle.app.runUntil([&] { return battle.pageShown("PagePrefab_GameMenu"); }));
}

// The gold must not depend on the page staying alive, while the sounds of the win must end with
// it. The test opens the prize reel, destroys the battle page inside the gold's delay and then
// looks at both.
TEST(TheGameEnd, TheGoldArrivesEvenWhenThePrizeReelHasReplacedThePage) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    game->tmp_totalCorrect = 10;
    const int goldBefore = gold();
    const size_t soundsBefore = engine::AudioService::played().size();
    win(battle);
    ASSERT_TRUE(game->Button_Lottery->object().activeInHierarchy());
    game->Button_Lottery->click();
    // The page may go before the gold's delay ends (the transition here takes a little longer):
    // it goes at once.
    engine::Object::destroy(&game->object());
    // One step carries out the destruction, after which the handle TheGame::me is empty. The raw
    // pointer game must not be used from here on; the remaining checks need only the battle and
    // the funds.
    battle.app.step();
    ASSERT_FALSE(TheGame::me);
    EXPECT_EQ(gold(), goldBefore);
    // Three seconds cover both the page transition and the gold's delay, which ends within 1.3 s
    // of the win. Ten right answers give 45, as for a win whose page stays.
    battle.advance(3);
    EXPECT_TRUE(battle.pageShown("PagePrefab_Lottery"));
    EXPECT_EQ(gold(), goldBefore + 45);
    EXPECT_FALSE(played("victory03", soundsBefore));
    EXPECT_FALSE(played("victory01", soundsBefore));
    EXPECT_FALSE(played("applause01", soundsBefore));
}

TEST(TheGameEnd, ALossShowsTheLostWindowAndGrantsNothing) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    // With right answers on the count, a grant made by mistake would show in the funds.
    game->tmp_totalCorrect = 5;
    const int goldBefore = gold();
    TheGame::GameStatus = TheGame::GameLost;
    battle.advance(3);
    EXPECT_TRUE(battle.shown(game->Window_GameOverWindow.get()));
    EXPECT_FALSE(battle.shown(game->Window_GameWin.get()));
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(Data_Level::scores[static_cast<size_t>(battle.setup.level - 1)], 0);
    EXPECT_FALSE(game->Tower_me) << "the learner's side is gone";
    game->Button_CloseGame_GameOverWindow->click();
    EXPECT_TRUE(battle.app.runUntil([&] { return battle.pageShown("PagePrefab_GameMenu"); }));
}

// The pause has to remember which animations it switched off itself. Enabling all of them on
// resuming would also set a frozen unit moving again.
TEST(TheGameEnd, ThePauseResumesOnlyTheAnimationsItStopped) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    // Two animations in the world, one of them frozen (as an iced unit's) before the pause.
    for (const char* name : {"Running", "Frozen"}) {
        engine::Object::create(name, UIController::me->WORLD.get())
            ->addComponent<engine::Animator>();
    }
    battle.app.step();
    // A handle is used because the animation is looked at again after the pause, several steps
    // later.
    engine::Handle<engine::Animator> frozen =
        UIController::me->WORLD->findChild("Frozen")->getComponent<engine::Animator>();
    frozen->setEnabled(false);
    const int clock = game->countTime;
    game->Button_OpenGamePauseWindow->click();
    for (auto* a : engine::World::instance().findAll<engine::Animator>()) {
        EXPECT_FALSE(a->enabled());
    }
    // Five seconds pass in the engine while the battle's clock stands still: the pause holds the
    // battle, not the engine's time.
    battle.advance(5);
    EXPECT_EQ(game->countTime, clock);
    game->Button_ResumeGame->click();
    battle.advance(0.2);
    EXPECT_FALSE(frozen->enabled()) << "the frozen unit stays frozen";
    for (auto* a : engine::World::instance().findAll<engine::Animator>()) {
        // The frozen one was checked above and is left out; every other animation found has to be
        // running again.
        if (a != frozen.get()) {
            EXPECT_TRUE(a->enabled());
        }
    }
    EXPECT_FALSE(game->Window_PauseGameWindow->activeSelf());
}

TEST(TheGameEnd, LeavingCreditsTheMissionsAndUsesUpTheCardNeverBelowNothing) {
    struct Case {
        int owned;
        int left;
    };
    // A card is used up by leaving a battle that was under way: two become one. With none owned
    // the count stays at 0 and does not fall to -1.
    for (const Case& c : {Case{2, 1}, Case{0, 0}}) {
        BattleSetup setup;
        setup.card = 7;
        Battle battle(setup);
        // The count is set here under the card's number as text, so that card 7 can be the chosen
        // one even when none is owned.
        GameManager::cardJSON["7"] = c.owned;
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr);
        battle.playIntro();
        // The three totals differ, so a total credited to the wrong mission would show: 4 right
        // answers, 3 heroes sent, 6 defeats.
        game->tmp_totalCorrect = 4;
        game->tmp_totalProduce = 3;
        game->tmp_totalDefeats = 6;
        const int correct = battle.mission(Constants::Mission_Cont_Correct);
        const int produce = battle.mission(Constants::Mission_Cont_Produce);
        const int defeats = battle.mission(Constants::Mission_Daily_Defeats);
        const int totalDefeats = GameManager::totalDefeats;
        const int goldBefore = gold();
        game->Button_OpenGamePauseWindow->click();
        game->Button_CloseGame_PauseWindow->click();
        ASSERT_TRUE(battle.app.runUntil([&] { return battle.pageShown("PagePrefab_GameMenu"); }));
        // The menu may be on screen before the leaving has finished, so some time passes before
        // the results are read.
        battle.advance(2);
        EXPECT_EQ(battle.mission(Constants::Mission_Cont_Correct), correct + 4);
        EXPECT_EQ(battle.mission(Constants::Mission_Cont_Produce), produce + 3);
        EXPECT_EQ(battle.mission(Constants::Mission_Daily_Defeats), defeats + 6);
        EXPECT_EQ(GameManager::totalDefeats, totalDefeats + 6);
        EXPECT_EQ(GameManager::cardJSON["7"], c.left) << "owned " << c.owned;
        EXPECT_EQ(gold(), goldBefore);
        EXPECT_EQ(Data_Level::scores[static_cast<size_t>(battle.setup.level - 1)], 0);
        EXPECT_FALSE(UIController::me->WORLD->activeSelf()) << "the battle world is hidden";
        EXPECT_EQ(UIController::me->SoldierParent->childCount(), 0);
    }
}

TEST(TheGameEnd, AnEmptyLoopTableSpawnsNothingAndTheBattleRuns) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    // Both tables are emptied before the intro ends, so that play starts without any wave to send.
    // The battle has to run through 40 s of that without ending or failing.
    game->enemyArray_loop.clear();
    game->enemyArray_one.clear();
    battle.playIntro();
    battle.advance(40);
    EXPECT_EQ(TheGame::GameStatus, TheGame::GameRunning);
    EXPECT_EQ(TheGame::GO_List_enemy.size(), 1u) << "the enemy tower alone";
}

}  // namespace
