// The games window, the tug of war and the story page drawn in the real window under a virtual X
// display, kept as PNGs in the test output folder: the window opened from the hub, the game's
// start window, a game in play with some letters found and a heart on its way, and the story
// with its first boards and a line of the dialogue half revealed; in tall windows and in the
// tall game dragged wide.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "rewards/Page_TugOfWar.hpp"
#include "rewards/Talk_Script.hpp"
#include "rewards/Window_Games.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// The bottom sheet's rise, and a page's black fade, are over by then.
constexpr double kWindowSeconds = 0.8;
constexpr double kPageSeconds = 1.2;
constexpr double kCountDownSeconds = 4.8;

/// A wide window is the game started in its tall shape and dragged wide, as on a desktop.
LessonDriver startIn(const WindowSize& window) {
    return window.width > window.height ? LessonDriver()
                                        : LessonDriver(window.width, window.height);
}

class WindowGames : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("games_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowGames, DrawsTheGamesWindowAndATugOfWarInPlay) {
    const WindowSize& window = GetParam();
    LessonDriver learner = startIn(window);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    learner.tap(Page_Index::me->openWindowButton_Games.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Window_Games>() != nullptr; }));
    learner.app.advance(kWindowSeconds);
    shoot("window");

    learner.tap(first<Window_Games>()->Button_Tugofwar.get());
    ASSERT_TRUE(learner.app.runUntil([] { return Page_TugOfWar::me.get() != nullptr; }));
    learner.app.advance(kPageSeconds);
    shoot("tug_start");

    Page_TugOfWar& page = *Page_TugOfWar::me;
    learner.tap(page.startButton.get());
    learner.app.advance(kCountDownSeconds);
    ASSERT_TRUE(page.rules()->playing());
    // The first word's first letters found; the last heart still flies.
    learner.app.advance(0.5);
    for (int i = 0; i < 2; ++i) {
        learner.tap(page.CharButtons[static_cast<size_t>(page.rules()->whichChar())].get());
        learner.app.advance(i == 0 ? 0.6 : 0.15);
    }
    shoot("tug_in_play");
}

TEST_P(WindowGames, DrawsTheStoryMidLine) {
    const WindowSize& window = GetParam();
    LessonDriver learner = startIn(window);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    UIController::openPage("story", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(learner.app.runUntil([] {
        Talk_Script* talk = first<Talk_Script>();
        return talk != nullptr && talk->dialogue() != nullptr;
    }));
    Talk_Script& talk = *first<Talk_Script>();
    ASSERT_TRUE(learner.app.runUntil([&talk] { return talk.dialogue()->isDone(); }));
    learner.tap(talk.button.get());
    learner.app.advance(1.0);
    ASSERT_EQ(talk.dialogue()->which(), 1);
    shoot("story_mid_line");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowGames,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"},
                                           WindowSize{1200, 600, "_wide"}),
                         windowSizeName);

}  // namespace
