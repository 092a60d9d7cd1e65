// The super powers drawn in the real window at the default size under a virtual X display, kept
// as PNGs in the test output folder: the cool-down ring filling, the ready halo, the missile
// falling on the front under its title, and the ice's count-down over the button. The battles
// are played headless through the page's own buttons, the power pressed with a tap.

#include <gtest/gtest.h>

#include <string>

#include "battle/SPRestartScript.hpp"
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
constexpr double kCoolDown = 50;

class WindowSuperPowers : public OnVirtualDisplay<::testing::Test> {
protected:
    void shoot(const std::string& name) {
        Picture shot = drawAndKeep("power_" + name, kDrawFrames);
        ASSERT_TRUE(shot) << "no screenshot of " << name;
        EXPECT_EQ(shot->w, kWidth) << name;
        EXPECT_GT(shareOffBackdrop(*shot), 0.05) << name << " is drawn";
    }
};

int effectsNamed(const std::string& name) {
    int n = 0;
    for (const auto& child : UIController::me->HitEffectParent->children()) {
        n += child->name() == name ? 1 : 0;
    }
    return n;
}

/// A battle on the third island with that power, played well half way through its cool-down:
/// long enough a battle that it is still on when the power is ready.
TheGame* readyBattle(BattleDriver& driver, int power) {
    TheGame* game = driver.openBattle(2, 3, power);
    if (game == nullptr) {
        return nullptr;
    }
    driver.playWell(kCoolDown / 2);
    return game;
}

TEST_F(WindowSuperPowers, DrawsTheRingTheHaloTheMissileInFlightAndTheIcesCountDown) {
    {
        BattleDriver driver(kWidth, kHeight);
        shapeWindow(kWidth, kHeight);
        TheGame* game = readyBattle(driver, 0);
        ASSERT_NE(game, nullptr);
        shoot("cooling");
        driver.playWell(kCoolDown / 2 + 1);
        ASSERT_EQ(TheGame::GameStatus, TheGame::GameRunning);
        ASSERT_TRUE(game->SPRestartScript->isReady());
        shoot("ready");
        driver.learner.tap(game->superPowerButtons[0]->object());
        ASSERT_FALSE(game->SPRestartScript->isReady()) << "the tap reached the button";
        ASSERT_TRUE(driver.learner.app.runUntil(
            [] { return effectsNamed("EffectPrefab_SP_Missile") > 0; }, 300));
        driver.learner.app.advance(0.5);
        shoot("missile");
    }
    {
        BattleDriver driver(kWidth, kHeight);
        shapeWindow(kWidth, kHeight);
        TheGame* game = readyBattle(driver, 2);
        ASSERT_NE(game, nullptr);
        driver.playWell(kCoolDown / 2 + 1);
        ASSERT_TRUE(game->SPRestartScript->isReady());
        driver.learner.tap(game->superPowerButtons[2]->object());
        driver.learner.app.advance(2);
        shoot("ice");
    }
}

}  // namespace
