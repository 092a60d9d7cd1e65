// The title page's decorations drawn in the real window under a virtual X display, kept as PNGs
// in the test output folder: the stars above the name and below the start button once the logo
// layer is gone, some of them lit, and the glint by the name.

#include <gtest/gtest.h>

#include <string>

#include "engine/World.hpp"
#include "screens/Effect_Index_Star.hpp"
#include "screens/Page_FrontPage.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// A sparse page: the name, the button, the version and the stars on the backdrop.
constexpr double kDrawnShare = 0.02;
// The logo layer is gone by then and the slow stars are on their way back in.
constexpr double kTitleSeconds = 6;
constexpr size_t kStars = 9;

class WindowDecor : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {};

TEST_P(WindowDecor, DrawsTheStarsOfTheTitlePage) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    shapeWindow(window.width, window.height);
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_FrontPage>() != nullptr; }));
    learner.app.advance(kTitleSeconds);
    EXPECT_EQ(engine::World::instance().findAll<Effect_Index_Star>().size(), kStars);
    const std::string name = std::string("decor_title") + window.suffix;
    Picture shot = drawAndKeep(name, kDrawFrames);
    ASSERT_TRUE(shot) << "no screenshot of " << name;
    EXPECT_EQ(shot->w, window.width);
    EXPECT_GT(shareOffBackdrop(*shot), kDrawnShare) << "the name, the stars and the button";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDecor,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"},
                                           WindowSize{920, 424, "_wide"}),
                         [](const auto& info) {
                             const std::string suffix = info.param.suffix;
                             return suffix.empty() ? std::string("Default") : suffix.substr(1);
                         });

}  // namespace
