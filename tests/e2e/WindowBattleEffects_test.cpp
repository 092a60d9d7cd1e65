// The battle's effects drawn in the real window at the default size under a virtual X display:
// a fight at the front caught while its attack effects, damage numbers and a soul all show, kept
// as a PNG in the test output folder.

#include <gtest/gtest.h>

#include <cmath>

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
constexpr double kStep = 0.05;

class WindowBattleEffects : public OnVirtualDisplay<::testing::Test> {};

bool everyEffectShows() {
    const UIController& ui = *UIController::me;
    return ui.HitEffectParent->childCount() > 0 && ui.HitBloodParent->childCount() > 0 &&
           ui.SoulParent->childCount() > 0;
}

TEST_F(WindowBattleEffects, DrawsHitsNumbersAndSoulsAtTheFront) {
    BattleDriver driver(kWidth, kHeight);
    shapeWindow(kWidth, kHeight);
    ASSERT_NE(driver.openBattle(0, 1), nullptr);
    for (double t = 0;
         t < kBattleLimit && TheGame::GameStatus == TheGame::GameRunning && !everyEffectShows();
         t += kStep) {
        driver.playWell(kStep);
    }
    ASSERT_TRUE(everyEffectShows());
    // The view goes to where the soul rises, which is where they fight.
    auto* camera = UIController::me->cameraTrans.get();
    const float soulX = UIController::me->SoulParent->children().front()->position().x;
    const auto at = camera->localPosition();
    camera->setLocalPosition({soulX, at.y, at.z});
    Picture shot = drawAndKeep("battle_effects", kDrawFrames);
    ASSERT_TRUE(shot);
    EXPECT_GT(shareOffBackdrop(*shot), 0.05);
}

}  // namespace
