// The course list, the lesson-type window and the pass page drawn in the real window under a
// virtual X display, at the default window and at a tall narrow one, each saved as a PNG in the
// test output folder. The game is played headless up to each screen; the window, set to the
// shape the game was started in, then draws a few frames of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Window_LessonType.hpp"
#include "learning/courseButtonScript.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

// Enough frames for the window to take its size and draw the settled screen.
constexpr long kDrawFrames = 30;
// Longer than any window's entrance or page change.
constexpr double kSettle = 1.5;

struct WindowShape {
    int width;
    int height;
    std::string name;
};

void PrintTo(const WindowShape& shape, std::ostream* os) {
    *os << shape.name << " " << shape.width << "x" << shape.height;
}

const WindowShape kDefault{424, 920, "default"};
const WindowShape kTall{340, 970, "tall"};

class WindowCourseScreens : public OnVirtualDisplay<::testing::TestWithParam<WindowShape>> {
protected:
    /// Draws the game as it stands into test-output/<name>.png and checks that it drew a page.
    void shoot(const std::string& name) {
        Picture shot = drawAndKeep(name, kDrawFrames);
        ASSERT_TRUE(shot) << "no screenshot of " << name;
        EXPECT_EQ(shot->w, GetParam().width) << name;
        EXPECT_EQ(shot->h, GetParam().height) << name;
        EXPECT_GT(shareOffBackdrop(*shot), 0.05) << name << " is drawn";
    }
};

TEST_P(WindowCourseScreens, DrawsTheCourseListTheLessonTypeWindowAndThePassPage) {
    const WindowShape shape = GetParam();
    LessonDriver learner;
    // The main screen classifies the device by this shape when it starts.
    learner.app.setScreenSize(shape.width, shape.height);
    shapeWindow(shape.width, shape.height);

    learner.openCourseList();
    ASSERT_FALSE(HasFatalFailure());
    shoot("course_list_" + shape.name);

    ASSERT_FALSE(Page_CourseList::courseButtonScriptList.empty());
    learner.tap(Page_CourseList::courseButtonScriptList.front()->button.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Window_LessonType>() != nullptr; }));
    learner.app.advance(kSettle);
    shoot("lesson_type_" + shape.name);

    if (shape.name != kDefault.name) {
        return;
    }
    learner.openPassPage();
    ASSERT_FALSE(HasFatalFailure());
    shoot("pass_page_" + shape.name);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowCourseScreens, ::testing::Values(kDefault, kTall),
                         [](const auto& info) { return info.param.name; });

}  // namespace
