// The settings window drawn in the real window under a virtual X display, kept as PNGs in the
// test output folder: opened from the hub's settings button, scrolled to its last rows, and with
// effect sounds switched off, which folds their volume slider away.

#include <gtest/gtest.h>

#include <string>

#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "rewards/Window_Settings.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// Longer than the sheet's entrance, and than a slider's fade.
constexpr double kSettle = 1.5;

class WindowSettings : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("settings_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowSettings, DrawsTheWindowItsLastRowsAndAFoldedSlider) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    learner.tap(Page_Index::me->openWindowButton_Settings.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Window_Settings>() != nullptr; }));
    learner.app.advance(kSettle);
    shoot("top");

    Window_Settings& settings = *first<Window_Settings>();
    learner.tap(settings.soundEffectToggle->object());
    learner.app.advance(kSettle);
    shoot("effects_off");

    engine::ScrollRect* scroll = first<engine::ScrollRect>();
    for (auto* view : engine::World::instance().findAll<engine::ScrollRect>()) {
        if (view->object().name() == "ScrollView") {
            scroll = view;
        }
    }
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(0);
    learner.app.advance(kSettle);
    shoot("bottom");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSettings,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"}),
                         windowSizeName);

}  // namespace
