#pragma once
// What the tests that draw in the real window share: a virtual X display for the test's run, the
// window given a learner's shape, and screenshots kept in the test output folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioService.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/support/VirtualDisplay.hpp"

namespace e2e_testing {

/// A fixture base that starts Xvfb and points SDL at it, or skips the test where Xvfb is missing.
template <class Base>
class OnVirtualDisplay : public Base {
protected:
    void SetUp() override {
        if (!testing_support::onPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ASSERT_TRUE(display_.start()) << "Xvfb did not start";
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override {
        unsetenv("QUILLMERE_SCREENSHOT");
        engine::AudioService::setHeadless(true);
    }

    testing_support::VirtualDisplay display_;
};

/// From the next frame on, keeps the real window at this size, as a learner who dragged it there;
/// it lasts across the change of screen. The loop opens the window in the game's own shape.
void shapeWindow(int width, int height);

/// Runs the window loop for the frames and keeps the last one as name.png in the test output
/// folder; null when no picture was kept.
Picture drawAndKeep(const std::string& name, long frames);

/// A window shape of the picture tests, and how the names of its pictures end.
struct WindowSize {
    int width;
    int height;
    const char* suffix;
};

/// A window test's name for its window: "Default" without a suffix, else the suffix as a word
/// ("_tall" gives "Tall").
std::string windowSizeName(const ::testing::TestParamInfo<WindowSize>& info);

/// drawAndKeep as name + the window's suffix, checking that a picture of the window's width was
/// kept and that more than a little of it is drawn.
void keepShot(const std::string& name, const WindowSize& window, long frames = 20);

}  // namespace e2e_testing
