// The battle page drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: a battle on the first level with heroes and monsters in contact, the win window,
// and, in a second battle, the wrong-answer lock and the lost window, at the default size and in
// the window dragged wide after the game started; then, at the default size, each island's
// background by day and in its weather, with units on the field. The battles are played headless
// through the page's own buttons; the window then draws a few frames of each.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/BattleDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr int kWidth = 424;
constexpr int kHeight = 920;
constexpr long kDrawFrames = 20;
constexpr double kBattleLimit = 400;
constexpr float kContact = 2.5f;

void shoot(const std::string& name, const WindowSize& window = {kWidth, kHeight, ""}) {
    Picture shot = drawAndKeep("battle_" + name + window.suffix, kDrawFrames);
    ASSERT_TRUE(shot) << "no screenshot of " << name;
    EXPECT_EQ(shot->w, window.width) << name;
    EXPECT_GT(shareOffBackdrop(*shot), 0.05) << name << " is drawn";
}

class WindowBattle : public OnVirtualDisplay<::testing::Test> {};

// The game starts in its own tall shape; the wide window is the same one dragged wide.
class WindowBattleShapes : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {};

float contactX = 0;

/// A hero and a monster stand within reach of each other; contactX is where.
bool inContact() {
    for (const auto& hero : TheGame::GO_List_me) {
        for (const auto& enemy : TheGame::GO_List_enemy) {
            if (!hero || !enemy || hero->isTower || enemy->isTower) {
                continue;
            }
            const float a = hero->object().position().x;
            const float b = enemy->object().position().x;
            if (std::abs(a - b) < kContact) {
                contactX = (a + b) / 2;
                return true;
            }
        }
    }
    return false;
}

TEST_P(WindowBattleShapes, DrawsABattleInContactTheWinAndTheLoss) {
    const WindowSize& window = GetParam();
    {
        BattleDriver driver(kWidth, kHeight);
        shapeWindow(window.width, window.height);
        ASSERT_NE(driver.openBattle(0, 1), nullptr);
        for (double t = 0; t < kBattleLimit && !inContact(); t += 0.25) {
            driver.playWell(0.25);
        }
        ASSERT_TRUE(inContact());
        // The learner drags the view to where they meet.
        auto* camera = UIController::me->cameraTrans.get();
        const auto at = camera->localPosition();
        camera->setLocalPosition({contactX, at.y, at.z});
        shoot("contact", window);
        ASSERT_TRUE(driver.playWell(kBattleLimit));
        ASSERT_EQ(TheGame::GameStatus, TheGame::GameWon);
        driver.learner.app.advance(5);
        shoot("win", window);
    }
    {
        BattleDriver driver(kWidth, kHeight);
        shapeWindow(window.width, window.height);
        ASSERT_NE(driver.openBattle(0, 1), nullptr);
        driver.playBadly(0.5);
        ASSERT_TRUE(driver.game().blockWrongGO->activeInHierarchy());
        shoot("wrong", window);
        ASSERT_TRUE(driver.playBadly(kBattleLimit));
        ASSERT_EQ(TheGame::GameStatus, TheGame::GameLost);
        driver.learner.app.advance(3);
        shoot("loss", window);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, WindowBattleShapes,
                         ::testing::Values(WindowSize{kWidth, kHeight, ""},
                                           WindowSize{1200, 600, "_1200x600"}),
                         [](const auto& info) {
                             return info.param.width < info.param.height ? std::string("Default")
                                                                         : std::string("Wide");
                         });

struct IslandShot {
    const char* name;
    int island, level;
};

// By day, and in each weather the levels have: rain, the sea's bubbles, night, clouds.
TEST_F(WindowBattle, DrawsTheIslandsBackgroundsByDayAndInTheirWeather) {
    for (const IslandShot& shot :
         {IslandShot{"woodhouse_day", 1, 1}, IslandShot{"library_rain", 3, 2},
          IslandShot{"sea_bubbles", 7, 2}, IslandShot{"desert_night", 0, 3},
          IslandShot{"desert_cloudy", 0, 4}}) {
        BattleDriver driver(kWidth, kHeight);
        shapeWindow(kWidth, kHeight);
        ASSERT_NE(driver.openBattle(shot.island, shot.level), nullptr) << shot.name;
        driver.playWell(12);
        shoot(shot.name);
    }
}

}  // namespace
