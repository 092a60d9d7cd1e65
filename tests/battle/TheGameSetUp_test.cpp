// The battle controller's set-up and intro on the main screen: the intro camera, the how-to-play
// window of the first battle, the energy time and cells from the upgrades, the hero slots, the
// super-power area, the clock, and a battle without words.

#include <gtest/gtest.h>

#include "battle/Item_Energy.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "screens/UIController.hpp"
#include "tests/battle/BattleFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;

// All camera checks use the local x position, the axis along which the two towers stand at -T and
// T.
float cameraX() {
    return UIController::me->cameraTrans->localPosition().x;
}

TEST(TheGameSetUp, TheIntroCameraGoesFromTheMiddleToTheEnemyTowerToTheLearnersTower) {
    struct Case {
        const char* name;
        int width, height;
        float toEnemy, toMine;  // offsets from -T and T
    };
    // The offsets move the camera from each tower towards or past the middle. On the portrait
    // phone it rests at 3 - T and then T - 3, the same distance inside both towers; on the
    // landscape screens the two offsets differ.
    const Case cases[] = {{"portrait phone", 1080, 1920, 3, -3},
                          {"landscape tablet", 2048, 1536, 8, 3},
                          {"landscape phone", 1920, 1080, 8, 5}};
    for (const Case& c : cases) {
        BattleSetup setup;
        setup.screenWidth = c.width;
        setup.screenHeight = c.height;
        setup.card = 4;
        Battle battle(setup);
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr) << c.name;
        // The distance of the towers is read from the battle, so the expected positions follow it
        // on each screen.
        const float T = game->tower_positionX;
        EXPECT_TRUE(game->coverGameGO->activeSelf()) << c.name;
        EXPECT_NEAR(cameraX(), 3 - 0.5f * T, 1e-3) << c.name;
        // The first move waits 1 s, then takes 0.75 s.
        battle.advance(1.8);
        // At 1.8 s the first move, due to end at 1 + 0.75 = 1.75 s, is just over.
        EXPECT_NEAR(cameraX(), c.toEnemy - T, 1e-3) << c.name;
        EXPECT_TRUE(game->Energies.empty()) << c.name << ": play has not started";
        // By 3.35 s the camera has reached the learner's side and play has started, which the
        // energy cells show: they are made only then. The cover has to outlast this moment by 1 s.
        battle.advance(1.55);
        EXPECT_NEAR(cameraX(), T + c.toMine, 1e-3) << c.name;
        EXPECT_FALSE(game->Energies.empty()) << c.name << ": play started";
        EXPECT_TRUE(game->coverGameGO->activeSelf()) << c.name;
        battle.advance(1.05);
        EXPECT_FALSE(game->coverGameGO->activeSelf()) << c.name << ": gone 1 s after the start";
    }
}

TEST(TheGameSetUp, TheFirstBattleWaitsForTheHowToPlayButtonAndStartsOnceWhateverIsTapped) {
    BattleSetup setup;
    // The how-to-play window belongs to the first level of the first island, so both have to be
    // set; other levels destroy it.
    setup.island = 0;
    setup.level = 1;
    Battle battle(setup);
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(battle.shown(game->Window_HowToPlay_GO.get()));
    const float T = game->tower_positionX;
    const float resting = cameraX();
    // Five seconds are more than the whole intro takes in other levels, so a camera still at rest
    // proves that it waits for the button.
    battle.advance(5);
    EXPECT_FLOAT_EQ(cameraX(), resting) << "nothing moves before the button";
    EXPECT_TRUE(game->Energies.empty());

    game->Button_HowToPlay_Start->click();
    // The second click in the same step must not start the intro again.
    game->Button_HowToPlay_Start->click();
    EXPECT_FALSE(game->Window_HowToPlay_GO->activeSelf());
    // 0.2 s instead of 1 s before the first move.
    battle.advance(1.0);
    EXPECT_NEAR(cameraX(), 3 - T, 1e-3);
    battle.advance(2);
    EXPECT_EQ(static_cast<int>(game->Energies.size()), game->energy_num);
    // The children are counted as well as the list, because a second start would leave extra cells
    // under the parent even if the list were filled afresh.
    EXPECT_EQ(static_cast<int>(game->energyItemParent->childCount()), game->energy_num)
        << "the start ran once";
}

TEST(TheGameSetUp, OtherLevelsDestroyTheHowToPlayWindow) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.advance(0.1);
    // The empty handle shows that the window was destroyed and not just hidden.
    EXPECT_FALSE(game->Window_HowToPlay_GO);
}

TEST(TheGameSetUp, TheUpgradesSetTheEnergyTimeAndTheNumberOfCells) {
    struct Case {
        int towersp1, towersp2;
        float seconds;
        int cells;
    };
    // Each step of towersp1 takes one second off the 12, but not below 7: three steps give 9, and
    // seven give 7 rather than 5. Each step of towersp2 adds a cell to the basic three.
    for (const Case& c : {Case{0, 0, 12, 3}, Case{3, 2, 9, 5}, Case{7, 1, 7, 4}}) {
        BattleSetup setup;
        setup.towersp1 = c.towersp1;
        setup.towersp2 = c.towersp2;
        Battle battle(setup);
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr);
        battle.playIntro();
        EXPECT_FLOAT_EQ(game->energyCreateTime, c.seconds) << "towersp1 " << c.towersp1;
        EXPECT_EQ(game->energy_num, c.cells) << "towersp2 " << c.towersp2;
        EXPECT_EQ(static_cast<int>(game->Energies.size()), c.cells);
        // The first cell fills by itself in the cell time, of which some has passed.
        EXPECT_EQ(game->energy_current, 0);
        // The fill runs from 0 to 1, so the part still missing times the cell time gives the
        // seconds left. A cell of 12 s that is a quarter full needs another 9.
        const float left = (1 - game->Energies.front()->fill()) * c.seconds;
        // The checks lie 0.1 s before and 0.1 s after the expected moment, which leaves room for
        // the length of a step.
        battle.advance(left - 0.1);
        EXPECT_EQ(game->energy_current, 0) << "towersp1 " << c.towersp1;
        battle.advance(0.2);
        EXPECT_EQ(game->energy_current, 1) << "towersp1 " << c.towersp1;
        EXPECT_EQ(game->moneyText->text(), "1");
    }
}

TEST(TheGameSetUp, ShowsTheChosenHeroesLockPlaceholdersAndTheChosenPower) {
    struct Case {
        std::array<bool, 5> heroes;
        int locks;
        int power;       // as stored
        int shownPower;  // -1: the area stays hidden
    };
    // Locks make up the row to three places: two heroes leave one lock, three leave none. A stored
    // power of -1 means none was chosen and hides the area, while other values outside the five
    // buttons, such as 7 or -3, fall back to power 0.
    const Case cases[] = {{{true, true, false, false, false}, 1, 2, 2},
                          {{true, false, true, false, true}, 0, 7, 0},
                          {{false, true, true, false, false}, 1, -1, -1},
                          {{true, true, true, false, false}, 0, -3, 0}};
    for (const Case& c : cases) {
        BattleSetup setup;
        setup.heroes = c.heroes;
        setup.power = c.power;
        Battle battle(setup);
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr);
        battle.playIntro();
        battle.advance(2);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(game->createSoldierButtons[i]->object().activeSelf(), c.heroes[i]);
        }
        int locks = 0;
        for (const auto& lock : game->createSoldierButton_Lock) {
            locks += lock->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(locks, c.locks);
        EXPECT_EQ(game->superPowerGO->activeSelf(), c.shownPower != -1) << "power " << c.power;
        for (int i = 0; i < 5; ++i) {
            // No index equals -1, so this also checks that every button is off when no power is
            // chosen.
            EXPECT_EQ(game->superPowerButtons[static_cast<size_t>(i)]->object().activeSelf(),
                      i == c.shownPower)
                << "power " << c.power << " button " << i;
        }
    }
}

TEST(TheGameSetUp, TheClockReadsMinutesAndSecondsAndStopsWhilePaused) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    // The steps of 0.25 s are shorter than a tick of the clock, so the loop stops at 75 and cannot
    // jump over it. It also stops if the battle ends early, which the next check would report.
    while (game->countTime < 75 && TheGame::GameStatus == TheGame::GameRunning) {
        battle.playWell(0.25);
    }
    ASSERT_EQ(TheGame::GameStatus, TheGame::GameRunning);
    EXPECT_EQ(game->countTime, 75);
    // 75 s read as one minute and fifteen seconds. Both the first and the last clock label are
    // checked, since the page shows the time in more than one place.
    EXPECT_EQ(game->text_CountTime.back()->text(), "01:15");
    EXPECT_EQ(game->text_CountTime.front()->text(), "01:15");

    game->Button_OpenGamePauseWindow->click();
    battle.advance(10);
    EXPECT_EQ(game->countTime, 75);
    game->Button_ResumeGame->click();
    // Slightly more than a second gives exactly one tick, so none of the ten paused seconds are
    // made up for.
    battle.advance(1.1);
    EXPECT_EQ(game->countTime, 76);
}

TEST(TheGameSetUp, WithoutWordsNothingIsAskedAndTheLearnerCanOnlyLeave) {
    BattleSetup setup;
    setup.words = 0;
    setup.card = 4;
    Battle battle(setup);
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    // This is far longer than the intro, so cells, a question or a wave would have appeared by now
    // if play had started.
    battle.advance(20);
    EXPECT_TRUE(game->Energies.empty());
    EXPECT_TRUE(game->Text_Question->text().empty());
    EXPECT_EQ(TheGame::GO_List_enemy.size(), 1u) << "no wave, the enemy tower alone";
    ASSERT_TRUE(battle.shown(game->Window_PauseGameWindow.get()));
    // The pause window opened by itself, and with nothing to go back to it offers only the way
    // out.
    EXPECT_FALSE(game->Button_ResumeGame->object().activeSelf());

    game->Button_CloseGame_PauseWindow->click();
    EXPECT_TRUE(battle.app.runUntil([&] { return battle.pageShown("PagePrefab_GameMenu"); }));
    battle.advance(1);
    EXPECT_EQ(GameManager::CardCount(4), 1) << "a battle that never started uses no card";
}

}  // namespace
