// Screens whose resource leaves out a part they need: the screen's component says which part,
// on which object, on one error line, and disables itself instead of working halfway.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/Window_LessonType.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_Index.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

// Ties one screen resource to one part taken away from it and to the error line that has to
// follow. The case name becomes the suffix of the test's name, so it has to be unique in the suite
// and made of letters, digits and underscores only.
struct UnwiredCase {
    const char* name;
    const char* resource;
    // Called before the resource is instantiated, so it has to be the function that registers the
    // very name given in resource.
    void (*registerResource)();
    /// Clears one required part of the screen's component and returns that component.
    std::function<engine::Component*(Object& screen)> unwire;
    // The whole expected message: component type, object name, then the part. The test also counts
    // lines by the shared ending " is not set".
    const char* line;
};

// GoogleTest prints a parameter through this operator in its messages; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const UnwiredCase& c) {
    return out << c.name;
}

// Dereferences the lookup unchecked, so the screen object itself has to carry a T.
template <class T>
T& componentOf(Object& screen) {
    return *screen.getComponent<T>();
}

class UnwiredPart : public ::testing::TestWithParam<UnwiredCase> {};

// The order carries the test: instantiate asleep, clear the part, then wake. A component woken
// with its parts in place would have nothing to report.
TEST_P(UnwiredPart, IsNamedOnOneErrorLineAndTheComponentDisablesItself) {
    const UnwiredCase& c = GetParam();
    testing_support::HeadlessApp app;
    c.registerResource();
    // Made under an inactive holder, the screen sleeps until the part has been cleared.
    Object* holder = Object::create("holder");
    holder->setActive(false);
    Object* screen = engine::ResourceCatalog::instantiate(c.resource, holder);
    // An assertion rather than an expectation, because unwire dereferences the screen on the next
    // line.
    ASSERT_NE(screen, nullptr);
    engine::Component* component = c.unwire(*screen);

    holder->setActive(true);
    // Several frames, so that a component repeating its complaint on every update would be caught
    // by the count below.
    app.step(3);

    EXPECT_TRUE(app.loggedError(c.line));
    EXPECT_FALSE(component->enabled());
    // Counts over the whole log, not just the expected line. A second missing part, or the same
    // one reported in three frames (a count of 3), fails the test even though the expected line is
    // there.
    int lines = 0;
    for (const auto& logged : app.log()) {
        lines += logged.text.find(" is not set") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

// To add a case, keep four things in step: the resource name, its register function, the component
// type in the lambda and the text of the line.
INSTANTIATE_TEST_SUITE_P(
    Screens, UnwiredPart,
    ::testing::Values(
        UnwiredCase{"LessonProgressRound", "PagePrefab_OneLesson", register_PagePrefab_OneLesson,
                    [](Object& s) -> engine::Component* {
                        auto& page = componentOf<Page_OneLesson>(s);
                        page.ProgressRound.reset();
                        return &page;
                    },
                    "Page_OneLesson on PagePrefab_OneLesson: part ProgressRound is not set"},
        UnwiredCase{"LessonCloseButtons", "PagePrefab_OneLesson", register_PagePrefab_OneLesson,
                    [](Object& s) -> engine::Component* {
                        auto& page = componentOf<Page_OneLesson>(s);
                        // This part is a list, so unset means empty here, where the other cases
                        // reset a single reference.
                        page.closeButtons.clear();
                        return &page;
                    },
                    "Page_OneLesson on PagePrefab_OneLesson: part closeButtons is not set"},
        UnwiredCase{"PassCourseGold", "PagePrefab_PassCourse", register_PagePrefab_PassCourse,
                    [](Object& s) -> engine::Component* {
                        auto& page = componentOf<Page_PassCourse>(s);
                        page.goldText.reset();
                        return &page;
                    },
                    "Page_PassCourse on PagePrefab_PassCourse: part goldText is not set"},
        UnwiredCase{"CourseListTitle", "PagePrefab_CourseList", register_PagePrefab_CourseList,
                    [](Object& s) -> engine::Component* {
                        auto& page = componentOf<Page_CourseList>(s);
                        page.titleUGUI.reset();
                        return &page;
                    },
                    "Page_CourseList on PagePrefab_CourseList: part titleUGUI is not set"},
        UnwiredCase{"LessonTypeStart", "WindowPrefab_LessonType", register_WindowPrefab_LessonType,
                    [](Object& s) -> engine::Component* {
                        auto& window = componentOf<Window_LessonType>(s);
                        window.StartButton.reset();
                        return &window;
                    },
                    "Window_LessonType on WindowPrefab_LessonType: part StartButton is not set"},
        UnwiredCase{"HubMissionButton", "PagePrefab_Index", register_PagePrefab_Index,
                    [](Object& s) -> engine::Component* {
                        auto& page = componentOf<Page_Index>(s);
                        page.openPageButton_Mission.reset();
                        return &page;
                    },
                    "Page_Index on PagePrefab_Index: part openPageButton_Mission is not set"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
