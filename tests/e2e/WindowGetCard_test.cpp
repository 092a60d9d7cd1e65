// The card-draw page drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: before the first tap, mid-way through the reveal with a card coming out of the
// box, and the final row of all five drawn cards with the button back to the missions; in tall
// windows and a wide one.

#include <gtest/gtest.h>

#include <string>

#include "battle/Page_GetCard.hpp"
#include "engine/World.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
constexpr int kGameWidth = 1080;
constexpr int kGameHeight = 2340;
// The round mask has opened on the page by then.
constexpr double kPageSeconds = 2.5;
// A card has grown half out of the box by then; the next tap counts after the bounce.
constexpr double kMidRevealSeconds = 0.3;
constexpr double kTapSeconds = 0.6;
// The row and the close button are all in by then.
constexpr double kFinalSeconds = 3.0;
constexpr int kCards = 5;

class WindowGetCard : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("getcard_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowGetCard, DrawsTheBoxTheRevealAndTheFinalRow) {
    const WindowSize& window = GetParam();
    // The game starts in its own tall shape; a wide window is the same one dragged wide.
    const bool wide = window.height < window.width;
    LessonDriver learner(wide ? kGameWidth : window.width, wide ? kGameHeight : window.height);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    Page_GetCard::CardNumber = kCards;
    UIController::openPage("getcard", nullptr, UIController::TransitionRoundMask);
    learner.app.advance(kPageSeconds);
    const auto pages = engine::World::instance().findAll<Page_GetCard>();
    ASSERT_EQ(pages.size(), 1u);
    Page_GetCard& page = *pages.front();
    shoot("start");

    learner.tap(page.NextCartdButton.get());
    learner.app.advance(kTapSeconds);
    learner.tap(page.NextCartdButton.get());
    learner.app.advance(kMidRevealSeconds);
    shoot("reveal");
    learner.app.advance(kTapSeconds);

    while (Page_GetCard::CardNumber > 0) {
        learner.tap(page.NextCartdButton.get());
        learner.app.advance(kTapSeconds);
    }
    learner.tap(page.NextCartdButton.get());
    learner.app.advance(kFinalSeconds);
    shoot("final");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowGetCard,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{1200, 600, "_wide"}),
                         windowSizeName);

}  // namespace
