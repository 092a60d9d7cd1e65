// The hub and a lesson's study list drawn in landscape windows under a virtual X display: the game
// started in its own tall shape and the window dragged wide, and the game started wide. Each
// screenshot is kept in the test output folder.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "learning/Page_CourseList.hpp"
#include "learning/Page_OneLesson.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 30;

struct LandscapeCase {
    WindowSize window;
    /// Whether the game starts in the window's shape, or in its own and is then dragged wide.
    bool startsWide;
};

void PrintTo(const LandscapeCase& c, std::ostream* os) {
    *os << c.window.width << "x" << c.window.height << (c.startsWide ? " started wide" : "");
}

class WindowLandscape : public OnVirtualDisplay<::testing::TestWithParam<LandscapeCase>> {
protected:
    LessonDriver startGame() {
        const LandscapeCase c = GetParam();
        return c.startsWide ? LessonDriver(c.window.width, c.window.height) : LessonDriver();
    }
    std::string suffix() const {
        return std::string(GetParam().window.suffix) + (GetParam().startsWide ? "_started" : "");
    }
};

class WindowLandscapePages : public OnVirtualDisplay<::testing::Test> {};

TEST_P(WindowLandscape, DrawsTheHubAndAStudyList) {
    const LandscapeCase c = GetParam();
    LessonDriver learner = startGame();
    shapeWindow(c.window.width, c.window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    keepShot("landscape_hub", {c.window.width, c.window.height, suffix().c_str()}, kDrawFrames);

    learner.tap(Page_Index::me->openSelectionButton_Learn.get());
    learner.app.advance(1);
    keepShot("landscape_books", {c.window.width, c.window.height, suffix().c_str()}, kDrawFrames);
    learner.tap(Page_Index::me->openPageButton_CourseList.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_CourseList>() != nullptr; }));
    learner.app.advance(1.5);
    keepShot("landscape_course_list", {c.window.width, c.window.height, suffix().c_str()},
             kDrawFrames);
    Page_OneLesson* lesson = learner.openFirstLesson(true, true, true);
    ASSERT_NE(lesson, nullptr);
    keepShot("landscape_study_list", {c.window.width, c.window.height, suffix().c_str()},
             kDrawFrames);
}

// The pages and windows around the hub, opened by key in a window dragged wide.
TEST_F(WindowLandscapePages, DrawsThePagesAndWindowsAroundTheHub) {
    const WindowSize wide{1200, 600, "_1200x600"};
    LessonDriver learner;
    shapeWindow(wide.width, wide.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* page :
         {"mission", "rank", "upgrade", "myword", "events", "store", "lottery"}) {
        UIController::openPage(page, nullptr, UIController::TransitionFadeBlack);
        learner.app.advance(2.5);
        keepShot(std::string("landscape_page_") + page, wide, kDrawFrames);
    }
    UIController::openPage("index", nullptr, UIController::TransitionFadeBlack);
    learner.app.advance(2.5);
    learner.closeNameWindow();
    for (const char* window : {"settings", "others", "games"}) {
        UIController::OpenWindow(window);
        learner.app.advance(1.5);
        keepShot(std::string("landscape_window_") + window, wide, kDrawFrames);
        UIController::CloseAllWindow();
        learner.app.advance(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, WindowLandscape,
                         ::testing::Values(LandscapeCase{{1200, 600, "_1200x600"}, false},
                                           LandscapeCase{{1270, 960, "_1270x960"}, false},
                                           LandscapeCase{{1200, 600, "_1200x600"}, true},
                                           LandscapeCase{{1270, 960, "_1270x960"}, true}),
                         [](const auto& info) {
                             return std::string(info.param.window.suffix + 1) +
                                    (info.param.startsWide ? "_wide" : "");
                         });

}  // namespace
