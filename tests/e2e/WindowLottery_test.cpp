// The prize reel drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: the strip in mid-spin, and the won prize enlarged over the currency bar.

#include <gtest/gtest.h>

#include <string>

#include "engine/World.hpp"
#include "rewards/Page_Lottery.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// From the page's start: the strip runs at full speed, then the prize has come up and been
// credited, before the page leaves at 6.4 s.
constexpr double kMidSpinSeconds = 3.0;
constexpr double kPrizeSeconds = 5.9;

class WindowLottery : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("lottery_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowLottery, DrawsTheSpinningStripAndTheWonPrize) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    UIController::prevPage = "GAME";
    UIController::openPage("lottery", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(learner.app.runUntil(
        [] { return !engine::World::instance().findAll<Page_Lottery>().empty(); }, 600));
    learner.app.advance(kMidSpinSeconds);
    shoot("spin");
    learner.app.advance(kPrizeSeconds - kMidSpinSeconds - kDrawFrames / 60.0);
    shoot("prize");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLottery,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"}),
                         [](const auto& info) {
                             return std::string(info.param.suffix[0] == 0 ? "Default" : "Tall");
                         });

}  // namespace
