// The course list, its windows and the pass page on the screens the game runs on: the padlock
// beside every course number, the windows and the course grid inside the safe area with its
// margins on every device class and window shape, and text large enough and dark or light
// enough to read on the default window.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/Window_LessonType.hpp"
#include "learning/Window_PassInfo.hpp"
#include "learning/courseButtonScript.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/learning/CourseListFixture.hpp"
#include "tests/learning/ScreenCheck.hpp"

namespace {

using namespace course_testing;
using engine::Object;
using engine::Rect;

// Longer than any window's entrance or page change.
constexpr double kSettle = 1.5;
constexpr float kSmallestTextPixels = 14;
constexpr float kLeastContrast = 4.5f;

struct Shape {
    const char* name;
    ScreenSize size;
};

std::ostream& operator<<(std::ostream& os, const Shape& s) {
    return os << s.name << " " << s.size.width << "x" << s.size.height;
}

const Shape kDefaultWindow{"default window", {424, 920}};

// The three device classes and the window shapes a desktop learner may give the game.
const Shape kShapes[] = {{"tablet", {1536, 2048}},     {"phone", {1080, 1920}},
                         {"long phone", {1080, 2400}}, kDefaultWindow,
                         {"tall window", {340, 970}},  {"short window", {424, 700}}};

Data_Level book(int courses) {
    return Data_Level(2, "全民英檢初級", courses);
}

/// Every shown image and label under root, but the ones named.
std::vector<engine::Graphic*> shownGraphics(Object& root, const std::vector<Object*>& except) {
    std::vector<engine::Graphic*> shown;
    for (auto* g : root.getComponentsInChildren<engine::Graphic>()) {
        const bool excepted = std::find(except.begin(), except.end(), &g->object()) != except.end();
        if (!excepted && g->object().activeInHierarchy() && g->color().a > 0) {
            shown.push_back(g);
        }
    }
    return shown;
}

/// The rectangle a graphic shows: a label's text, an image's rectangle.
Rect shownRect(engine::Graphic& g) {
    if (auto* label = dynamic_cast<engine::Label*>(&g)) {
        return textRect(*label);
    }
    return worldRectOf(g.object());
}

/// Everything the window shows, but its dimming backdrop, lies on its sheet and in the safe area.
void expectFits(Object& window, const Rect& safe, const std::string& what) {
    auto* sheetWindow = window.getComponent<HalfWindowScript>();
    ASSERT_NE(sheetWindow, nullptr);
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    const Rect sheetRect = worldRectOf(*sheet);
    EXPECT_TRUE(inside(sheetRect, safe))
        << what << ": the sheet " << describe(sheetRect) << " leaves " << describe(safe);
    for (auto* g : shownGraphics(*sheet, {})) {
        const Rect r = shownRect(*g);
        EXPECT_TRUE(inside(r, sheetRect))
            << what << ": " << pathOf(g->object(), window) << " " << describe(r)
            << " is off its sheet " << describe(sheetRect);
    }
}

/// Every shown label under root is at least 14 px and stands out 4.5 to 1 from what lies behind.
void expectReadable(Object& root, Object& canvas, const std::string& what) {
    const auto labels = shownLabels(root);
    EXPECT_FALSE(labels.empty()) << what;
    for (auto* label : labels) {
        const std::string name = what + ": \"" + label->text() + "\"";
        EXPECT_GE(pixelSize(*label), kSmallestTextPixels) << name;
        EXPECT_GE(contrastBehind(*label, canvas), kLeastContrast) << name;
    }
}

// --- The padlock and the number ----------------------------------------------------------------

struct LockCase {
    int number;
    float cell;  // the grid's cells: 200 on a tablet, 240 on a phone, 202.5 on a long phone
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) {
    return os << "course " << c.number << " in a cell of " << c.cell;
}

class CourseButtonLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(CourseButtonLock, StaysClearOfTheNumber) {
    const LockCase c = GetParam();
    CourseListScreen screen;
    Object* made = engine::ResourceCatalog::instantiate("ItemPrefab_CourseButton", screen.canvas);
    ASSERT_NE(made, nullptr);
    engine::RectTransform::of(*made).setSize({c.cell, c.cell});
    auto* course = made->getComponent<courseButtonScript>();
    course->Init(c.number, 0);
    screen.f.app.step();
    ASSERT_TRUE(course->lockGO && course->lockGO->activeInHierarchy());

    const Rect number = textRect(*course->text_lock);
    EXPECT_EQ(course->text_lock->text(), std::to_string(c.number));
    Object* padlock = course->lockGO->findChild("Padlock");
    ASSERT_NE(padlock, nullptr);
    for (auto* part : padlock->getComponentsInChildren<engine::Image>()) {
        const Rect r = worldRectOf(part->object());
        EXPECT_FALSE(overlaps(r, number))
            << part->object().name() << " " << describe(r) << " covers " << describe(number);
    }
    EXPECT_TRUE(inside(number, worldRectOf(*made))) << "the number " << describe(number);
}

INSTANTIATE_TEST_SUITE_P(CourseList, CourseButtonLock,
                         ::testing::Values(LockCase{1, 240}, LockCase{99, 240}, LockCase{100, 240},
                                           LockCase{320, 240}, LockCase{100, 202.5f},
                                           LockCase{320, 202.5f}, LockCase{100, 200},
                                           LockCase{320, 200}));

// --- The windows on every screen ---------------------------------------------------------------

class WindowFit : public ::testing::TestWithParam<Shape> {};

TEST_P(WindowFit, LessonTypeWithAndWithoutStarsLiesInTheSafeArea) {
    const Shape shape = GetParam();
    for (const int stars : {2, 0}) {
        CourseListScreen screen(shape.size);
        Window_LessonType::Init("第320課", stars);
        Object* window = screen.openWindow(Constants::lessontype, "WindowPrefab_LessonType");
        ASSERT_NE(window, nullptr);
        screen.f.app.advance(kSettle);
        expectFits(*window, screen.safeRect(), std::to_string(stars) + " stars");
    }
}

TEST_P(WindowFit, NeedToPassLiesInTheSafeArea) {
    CourseListScreen screen(GetParam().size);
    Object* window = screen.openWindow(Constants::needtopass, "WindowPrefab_NeedToPass");
    ASSERT_NE(window, nullptr);
    screen.f.app.advance(kSettle);
    expectFits(*window, screen.safeRect(), "needtopass");
}

TEST_P(WindowFit, CourseListShowsEveryColumnAndItsTitleBesideItsButtons) {
    CourseListScreen screen(GetParam().size);
    Page_CourseList* page = screen.open(book(320));
    ASSERT_NE(page, nullptr);
    screen.f.app.advance(kSettle);
    const Rect safe = screen.safeRect();

    for (size_t i = 0; i < 8; ++i) {
        Object& button = Page_CourseList::courseButtonScriptList.at(i)->object();
        const Rect r = worldRectOf(button);
        EXPECT_TRUE(r.x >= safe.x - 0.5f && r.xMax() <= safe.xMax() + 0.5f)
            << "course " << i + 1 << " " << describe(r) << " leaves " << describe(safe);
    }
    const Rect title = textRect(*page->titleUGUI);
    std::vector<Object*> buttons{&page->closeButtons.front()->object(),
                                 &page->openPageButton_WordList->object()};
    for (Object* b : buttons) {
        const Rect r = worldRectOf(*b);
        EXPECT_TRUE(inside(r, safe)) << b->name() << " " << describe(r);
        EXPECT_FALSE(overlaps(r, title))
            << "the title " << describe(title) << " runs into " << b->name() << " " << describe(r);
        for (auto* label : shownLabels(*b)) {
            EXPECT_TRUE(inside(textRect(*label), r)) << b->name() << " cuts its label";
        }
    }
    EXPECT_TRUE(inside(title, safe)) << "the title " << describe(title);
}

INSTANTIATE_TEST_SUITE_P(CourseScreens, WindowFit, ::testing::ValuesIn(kShapes));

// --- Readable on the default window ------------------------------------------------------------

TEST(CourseScreensReadable, CourseListWithOpenAndLockedCourses) {
    CourseListScreen screen(kDefaultWindow.size);
    screen.record(2, 3, {3, 1});
    Page_CourseList* page = screen.open(book(320));
    ASSERT_NE(page, nullptr);
    screen.f.app.advance(kSettle);
    expectReadable(page->object(), *screen.canvas, "course list");
}

TEST(CourseScreensReadable, LessonTypeWithTypesChosenAndWithNone) {
    CourseListScreen screen(kDefaultWindow.size);
    GameManager::questionType = 1;
    Window_LessonType::Init("第3課", 2);
    Object* window = screen.openWindow(Constants::lessontype, "WindowPrefab_LessonType");
    ASSERT_NE(window, nullptr);
    screen.f.app.advance(kSettle);
    expectReadable(*window, *screen.canvas, "a type chosen");

    window->getComponent<Window_LessonType>()->Toggle_Meaning->setIsOn(false);
    screen.f.app.advance(kSettle);
    expectReadable(*window, *screen.canvas, "no type chosen");
}

TEST(CourseScreensReadable, NeedToPass) {
    CourseListScreen screen(kDefaultWindow.size);
    Object* window = screen.openWindow(Constants::needtopass, "WindowPrefab_NeedToPass");
    ASSERT_NE(window, nullptr);
    screen.f.app.advance(kSettle);
    expectReadable(*window, *screen.canvas, "needtopass");
}

TEST(CourseScreensReadable, BookCompletedInformation) {
    CourseListScreen screen(kDefaultWindow.size);
    Page_CourseList* page = screen.open(book(30));
    ASSERT_NE(page, nullptr);
    screen.f.app.advance(kSettle);
    page->Window_PassInfo_Script->OpenInfo(2, true);
    screen.f.app.advance(kSettle);
    expectReadable(page->Window_PassInfo_Script->object(), *screen.canvas, "book completed");
}

TEST(CourseScreensReadable, PassPageOnceSettled) {
    CourseListScreen screen(kDefaultWindow.size);
    register_PagePrefab_PassCourse();
    Page_Index::selectedBookLevel = book(30);
    Page_PassCourse::star_num = 3;
    Page_PassCourse::correct_num = 12;
    UIController::openPage("passcourse", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(screen.f.app.runUntil(
        [&] { return screen.f.app.find("canvas/PagePrefab_PassCourse") != nullptr; }, 300));
    screen.f.app.advance(3);
    expectReadable(*screen.f.app.find("canvas/PagePrefab_PassCourse"), *screen.canvas, "pass page");
}

}  // namespace
