// The effects drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: the pass page as the stars burst out and the assistant drops in, then as its
// fireworks go off, and the how-to-use page with its energy illustrations running; in tall
// windows and in the tall game dragged wide.

#include <gtest/gtest.h>

#include <string>

#include "data/Constants.hpp"
#include "engine/Time.hpp"
#include "learning/Page_PassCourse.hpp"
#include "rewards/Page_HowToUse.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

// Few frames, so that a shot catches an effect near the moment it was taken for.
constexpr long kDrawFrames = 3;
constexpr double kSettle = 1.5;

/// A wide window is the game started in its tall shape and dragged wide, as on a desktop.
LessonDriver startIn(const WindowSize& window) {
    return window.width > window.height ? LessonDriver()
                                        : LessonDriver(window.width, window.height);
}

class WindowEffects : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("effects_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowEffects, DrawsThePassPageEffectsAndTheEnergyIllustrations) {
    const WindowSize& window = GetParam();
    LessonDriver learner = startIn(window);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    Page_PassCourse::star_num = 3;
    Page_PassCourse::correct_num = 8;
    UIController::openPage("passcourse", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_PassCourse>() != nullptr; }));
    const double opened = engine::Time::time();
    const auto at = [&](double seconds) {
        learner.app.advance(opened + seconds - engine::Time::time());
    };
    at(0.95);  // the first star's burst opening, the assistant dropping in
    shoot("pass_stars");
    at(2.75);  // the left firework bursting
    shoot("pass_firework");
    at(3.55);  // the right one bursting
    shoot("pass_fireworks");
    at(4.4);  // the one over the title bursting
    shoot("pass_firework_top");

    UIController::openPage("howtouse", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_HowToUse>() != nullptr; }));
    learner.app.advance(kSettle + 2);
    shoot("howtouse");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEffects,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{1200, 600, "_wide"}),
                         windowSizeName);

}  // namespace
