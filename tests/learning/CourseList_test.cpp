// The course list opened by the page manager as the hub opens it: the grid and its locks and
// stars, where the list scrolls to, the feedback of the lesson just finished, the taps on open
// and locked courses, and the encouragement that comes once in a learner's life.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Item_CourseListBlock.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Window_LessonType.hpp"
#include "learning/Window_PassInfo.hpp"
#include "learning/courseButtonScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/learning/CourseListFixture.hpp"

namespace {

using course_testing::CourseListScreen;
using engine::Object;

constexpr int kBook = 2;

Data_Level book(int courses) {
    return Data_Level(kBook, "全民英檢初級", courses);
}

courseButtonScript& button(int index) {
    return *Page_CourseList::courseButtonScriptList.at(static_cast<size_t>(index));
}

bool shown(const engine::Handle<Object>& o) {
    return o && o->activeInHierarchy();
}

float contentY(const Page_CourseList& page) {
    return page.ScrollContent_RectTrans->anchoredPosition().y;
}

/// Where the list puts the content for a target button and offset.
float anchoredFor(int index, float offset) {
    return -button(index).object().localPosition().y - offset;
}

std::vector<int> stars(int n, int value) {
    return std::vector<int>(static_cast<size_t>(n), value);
}

// --- The grid ----------------------------------------------------------------------------------

TEST(CourseListGrid, NewLearnerHasCourseOneOpenAndTheRestLocked) {
    CourseListScreen screen;
    Page_CourseList* page = screen.open(book(30));
    ASSERT_NE(page, nullptr);
    screen.f.app.step();
    EXPECT_EQ(page->titleUGUI->text(), "全民英檢初級");
    EXPECT_TRUE(screen.f.app.logged("SAVE: CourseList: 全民英檢初級"));
    EXPECT_EQ(Data_Level::course_passed, 1);

    const courseButtonScript& first = button(0);
    EXPECT_FALSE(first.shouldLock);
    EXPECT_TRUE(shown(first.unlockGO));
    EXPECT_FALSE(shown(first.lockGO));
    EXPECT_EQ(first.text->text(), "1");
    for (const auto& star : first.starImages) {
        EXPECT_EQ(star->color(), courseButtonScript::StarMissing);
    }
    for (int i = 1; i < 30; ++i) {
        const courseButtonScript& b = button(i);
        EXPECT_TRUE(b.shouldLock) << "course " << i + 1;
        EXPECT_FALSE(b.unlockGO) << "the open look of a locked course is destroyed";
        EXPECT_TRUE(shown(b.lockGO));
        EXPECT_EQ(b.text_lock->text(), std::to_string(i + 1));
    }
}

TEST(CourseListGrid, PassedCoursesShowTheirStarsAndLoseTheirLock) {
    CourseListScreen screen;
    screen.record(kBook, 4, {3, 1, 2});
    GameManager::isDarkMode = false;
    screen.open(book(30));
    screen.f.app.step();

    const int expected[] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const courseButtonScript& b = button(i);
        EXPECT_EQ(b.starNum, expected[i]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(
                b.starImages[static_cast<size_t>(k)]->color(),
                k < expected[i] ? courseButtonScript::StarEarned : courseButtonScript::StarMissing)
                << "course " << i + 1 << " star " << k;
        }
    }
    EXPECT_FALSE(button(0).lockGO) << "a passed course has no lock left";
    EXPECT_TRUE(button(3).lockGO) << "the highest unlocked course keeps its hidden lock";
    EXPECT_FALSE(shown(button(3).lockGO));
    EXPECT_TRUE(button(4).shouldLock);
}

TEST(CourseListGrid, DarkModeStarsAreLightBlue) {
    CourseListScreen screen;
    screen.record(kBook, 2, {2});
    GameManager::isDarkMode = true;
    screen.open(book(30));
    EXPECT_EQ(button(0).starImages[1]->color(), courseButtonScript::StarEarnedDark);
    EXPECT_EQ(button(0).starImages[2]->color(), courseButtonScript::StarMissing);
}

struct FillCase {
    int courses;
    int device;
    int perRow;
    float cell;
    int emptyDown;  // empty cells after the last course
};

std::ostream& operator<<(std::ostream& os, const FillCase& c) {
    return os << c.courses << " courses on device " << c.device;
}

class CourseListFill : public ::testing::TestWithParam<FillCase> {};

int emptyCells(const Item_CourseListBlock& block) {
    int n = 0;
    for (const auto& child : block.GL_Trans->children()) {
        n += child->getComponent<courseButtonScript>() == nullptr ? 1 : 0;
    }
    return n;
}

TEST_P(CourseListFill, FillsTheLastRowInFoursOnEveryDevice) {
    const FillCase c = GetParam();
    CourseListScreen screen;
    GameManager::TheDevice = c.device;
    Page_CourseList* page = screen.open(book(c.courses));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(emptyCells(*page->courseListBlockVUp), 0);
    EXPECT_EQ(emptyCells(*page->courseListBlockVDown), c.emptyDown);
    for (const auto* block : {page->courseListBlockVUp.get(), page->courseListBlockVDown.get()}) {
        EXPECT_EQ(block->num_per_row, c.perRow);
        EXPECT_EQ(block->GL->constraintCount, c.perRow);
        EXPECT_FLOAT_EQ(block->GL->cellSize.x, c.cell);
    }
    for (int i = 0; i < c.courses; ++i) {
        EXPECT_EQ(button(i).course_number, i + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(CourseList, CourseListFill,
                         ::testing::Values(FillCase{30, 2, 4, 240, 2}, FillCase{28, 2, 4, 240, 0},
                                           FillCase{29, 2, 4, 240, 3},
                                           FillCase{31, 5, 4, 202.5f, 1},
                                           // Five a row, still filled in fours.
                                           FillCase{30, 1, 5, 200, 2}, FillCase{32, 1, 5, 200, 0}));

// --- Scrolling ---------------------------------------------------------------------------------

struct ScrollCase {
    int courses;
    int passed;
    int device;
    int target;  // the button the content is anchored on; -1: no scroll
    float offset;
};

std::ostream& operator<<(std::ostream& os, const ScrollCase& c) {
    return os << c.courses << " courses, course " << c.passed << " unlocked, device " << c.device;
}

class CourseListScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(CourseListScroll, AnchorsTheHighestUnlockedCourseUnlessItIsOnTheFirstScreen) {
    const ScrollCase c = GetParam();
    CourseListScreen screen;
    GameManager::TheDevice = c.device;
    screen.record(kBook, c.passed, stars(c.passed - 1, 2));
    Page_CourseList* page = screen.open(book(c.courses));
    ASSERT_NE(page, nullptr);
    // The scroll comes after a short delay, once the grid is laid out.
    const bool moved = screen.f.app.runUntil([&] { return contentY(*page) != 0; }, 10);
    if (c.target < 0) {
        EXPECT_FALSE(moved);
        EXPECT_EQ(contentY(*page), 0);
        return;
    }
    ASSERT_TRUE(moved);
    EXPECT_GT(contentY(*page), 0) << "the content rises to bring the course up";
    EXPECT_FLOAT_EQ(contentY(*page), anchoredFor(c.target, c.offset));
}

INSTANTIATE_TEST_SUITE_P(
    CourseList, CourseListScroll,
    ::testing::Values(
        // Thirty courses clamp every target to 14, below the first screenful's 16.
        ScrollCase{30, 1, 2, -1, 0}, ScrollCase{30, 17, 2, -1, 0}, ScrollCase{30, 30, 5, -1, 0},
        ScrollCase{30, 31, 2, -1, 0},
        ScrollCase{40, 16, 2, -1, 0},  // button 15 is on the first screen
        ScrollCase{40, 20, 2, 19, 240}, ScrollCase{40, 20, 5, 19, 240},
        ScrollCase{40, 25, 5, 24, 240},  // the last unclamped target
        // Clamped to the last screenful; the long phone's offset only then.
        ScrollCase{40, 26, 2, 24, 240}, ScrollCase{40, 26, 5, 24, 180},
        ScrollCase{40, 41, 5, 24, 180}));

// --- Pass feedback -----------------------------------------------------------------------------

/// A book of 30 courses in which the lesson just finished left the feedback statics.
struct Feedback {
    explicit Feedback(int passed, int last, bool isNew, std::vector<int> courseStars = {}) {
        if (courseStars.empty()) {
            courseStars = stars(passed - 1, 2);
        }
        screen.record(kBook, passed, courseStars);
        Page_CourseList::last_passed_course = last;
        Page_CourseList::is_new_passed = isNew;
        page = screen.open(book(30));
        screen.f.app.clearLog();
    }
    CourseListScreen screen;
    Page_CourseList* page = nullptr;
};

TEST(CourseListFeedback, NewPassPopsTheButtonInUnderTheUnlockAnimation) {
    Feedback fb(6, 6, true);
    ASSERT_NE(fb.page, nullptr);
    EXPECT_EQ(Page_CourseList::last_passed_course, -1);
    EXPECT_FALSE(Page_CourseList::is_new_passed);
    Object& target = button(5).object();
    EXPECT_FLOAT_EQ(target.localScale().x, 0) << "the new course vanishes at once";

    fb.screen.f.app.advance(0.2);
    EXPECT_FALSE(shown(fb.page->Pass_New_GO));
    fb.screen.f.app.advance(0.1);
    EXPECT_TRUE(shown(fb.page->Pass_New_GO));
    EXPECT_FALSE(shown(fb.page->Pass_Old_GO));
    EXPECT_NEAR(fb.page->Pass_New_GO->position().x, target.position().x, 0.01);
    EXPECT_NEAR(fb.page->Pass_New_GO->position().y, target.position().y, 0.01);

    fb.screen.f.app.advance(2.4);  // 2.7 s
    EXPECT_FLOAT_EQ(target.localScale().x, 0);
    fb.screen.f.app.advance(0.6);  // 3.3 s
    EXPECT_FLOAT_EQ(target.localScale().x, 1) << "it pops in after 2.8 s over 0.4 s";
}

TEST(CourseListFeedback, ReplayHighlightsTheCourseAfterATenthOfASecond) {
    // Replayed with fewer stars: the record keeps the better ones, and so does the button.
    Feedback fb(6, 3, false, {3, 3, 3, 2, 2});
    EXPECT_EQ(button(2).starNum, 3);
    EXPECT_FLOAT_EQ(button(2).object().localScale().x, 1);
    fb.screen.f.app.advance(0.05);
    EXPECT_FALSE(shown(fb.page->Pass_Old_GO));
    fb.screen.f.app.advance(0.1);
    EXPECT_TRUE(shown(fb.page->Pass_Old_GO));
    EXPECT_FALSE(shown(fb.page->Pass_New_GO));
    EXPECT_NEAR(fb.page->Pass_Old_GO->position().y, button(2).object().position().y, 0.01);
    EXPECT_EQ(Page_CourseList::last_passed_course, -1);
}

// The grid sizes the buttons by device class; the feedback is built for one size.
TEST(CourseListFeedback, EachFeedbackCoversItsButtonExactlyOnEveryDevice) {
    for (const int device :
         {ObjectInSceenInfo::iPad, ObjectInSceenInfo::iPhoneTall, ObjectInSceenInfo::iPhoneX}) {
        for (const bool isNew : {true, false}) {
            SCOPED_TRACE(testing::Message() << "device " << device << (isNew ? " new" : " old"));
            CourseListScreen screen;
            GameManager::TheDevice = device;
            screen.record(kBook, 6, stars(5, 2));
            Page_CourseList::last_passed_course = isNew ? 6 : 3;
            Page_CourseList::is_new_passed = isNew;
            Page_CourseList* page = screen.open(book(30));
            ASSERT_NE(page, nullptr);
            screen.f.app.advance(0.3);
            const auto& overlay = isNew ? page->Pass_New_GO : page->Pass_Old_GO;
            ASSERT_TRUE(shown(overlay));
            Object& shownOver = *overlay;
            // Local sizes: a newly passed button is scaled to nothing until it pops in.
            Object& target = button(isNew ? 5 : 2).object();
            const engine::Rect under = engine::RectTransform::of(target).rect();
            const engine::Rect over = engine::RectTransform::of(shownOver).rect();
            EXPECT_NEAR(over.width, under.width, 0.01);
            EXPECT_NEAR(over.height, under.height, 0.01);
            EXPECT_NEAR(shownOver.position().x, target.position().x, 0.01);
            EXPECT_NEAR(shownOver.position().y, target.position().y, 0.01);
        }
    }
}

TEST(CourseListFeedback, FirstPassOfTheLastCourseShowsTheBookCompleted) {
    Feedback fb(31, 31, true, stars(30, 2));
    ASSERT_NE(fb.page, nullptr);
    Window_PassInfo& info = *fb.page->Window_PassInfo_Script;
    EXPECT_TRUE(info.object().activeSelf());
    EXPECT_TRUE(shown(info.BookPanel(kBook)));
    EXPECT_FALSE(info.isUnlock);
    fb.screen.f.app.advance(0.5);
    EXPECT_FALSE(shown(fb.page->Pass_New_GO));
    EXPECT_FALSE(shown(fb.page->Pass_Old_GO));
    EXPECT_EQ(Page_CourseList::last_passed_course, -1);
    EXPECT_FALSE(Page_CourseList::is_new_passed);
}

TEST(CourseListFeedback, TheBookCompletedInformationCanBeClosed) {
    Feedback fb(31, 31, true, stars(30, 2));
    Window_PassInfo& info = *fb.page->Window_PassInfo_Script;
    fb.screen.f.app.advance(0.3);
    EXPECT_FLOAT_EQ(info.CG->alpha, 1);
    info.closeWindowButton.front()->click();
    fb.screen.f.app.advance(0.05);
    EXPECT_TRUE(info.object().activeSelf()) << "it fades first";
    fb.screen.f.app.advance(0.1);
    EXPECT_FALSE(info.object().activeSelf());
}

TEST(CourseListFeedback, ReplayOfTheLastCourseIsAnOrdinaryReplay) {
    Feedback fb(31, 30, false, stars(30, 2));
    EXPECT_FALSE(fb.page->Window_PassInfo_Script->object().activeSelf());
    fb.screen.f.app.advance(0.15);
    EXPECT_TRUE(shown(fb.page->Pass_Old_GO));
}

TEST(CourseListFeedback, TheFeedbackScrollComesLast) {
    // Course 30 of 40 unlocked, course 20 replayed: the list ends on the replayed course.
    CourseListScreen screen;
    screen.record(kBook, 30, stars(29, 2));
    Page_CourseList::last_passed_course = 20;
    Page_CourseList::is_new_passed = false;
    Page_CourseList* page = screen.open(book(40));
    screen.f.app.advance(0.1);
    EXPECT_FLOAT_EQ(contentY(*page), anchoredFor(19, 240));
}

TEST(CourseListFeedback, NothingToShowLogsNothing) {
    CourseListScreen screen;
    Page_CourseList::last_passed_course = -1;
    Page_CourseList* page = screen.open(book(30));
    screen.f.app.advance(0.5);
    EXPECT_FALSE(screen.f.app.logged("ShowPassAnimation"));
    EXPECT_FALSE(screen.f.app.logged("ShowAllPassedInfo"));
    EXPECT_FALSE(shown(page->Pass_New_GO));
    EXPECT_FALSE(shown(page->Pass_Old_GO));
}

TEST(CourseListCover, FadesAfterTheGridIsBuiltAndGoes) {
    CourseListScreen screen;
    Page_CourseList* page = screen.open(book(30));
    engine::Handle<engine::CanvasGroup> cover = page->loadingCoverCG;
    screen.f.app.advance(0.7);
    ASSERT_TRUE(cover);
    EXPECT_FLOAT_EQ(cover->alpha, 1);
    screen.f.app.advance(0.2);
    ASSERT_TRUE(cover);
    EXPECT_LT(cover->alpha, 1);
    screen.f.app.advance(0.2);
    EXPECT_FALSE(cover) << "the cover is destroyed once faded";
}

// --- Taps --------------------------------------------------------------------------------------

TEST(CourseListTap, LockedCourseAsksToPassTheEarlierOnesAndChangesNothing) {
    CourseListScreen screen;
    Page_CourseList::last_passed_course = -1;
    screen.open(book(30));
    Data_Level::selected_course = 7;
    Window_LessonType::Init("第7課", 2);
    screen.f.app.step();
    button(1).button->click();
    EXPECT_TRUE(screen.f.app.runUntil(
        [&] { return screen.window("WindowPrefab_NeedToPass") != nullptr; }, 60));
    EXPECT_TRUE(screen.f.app.logged("shouldLock"));
    EXPECT_EQ(Data_Level::selected_course, 7);
    EXPECT_EQ(Window_LessonType::lessontype_text, "第7課");
    EXPECT_EQ(Window_LessonType::lessontype_star, 2);
    EXPECT_EQ(screen.window("WindowPrefab_LessonType"), nullptr);
}

TEST(CourseListTap, NeedToPassClosesItself) {
    CourseListScreen screen;
    screen.open(book(30));
    Object* notice = screen.openWindow("needtopass", "WindowPrefab_NeedToPass");
    ASSERT_NE(notice, nullptr);
    screen.f.app.advance(1);
    notice->find("HalfWindowTrans/CloseButton")->getComponent<engine::Button>()->click();
    EXPECT_TRUE(screen.f.app.runUntil(
        [&] { return screen.window("WindowPrefab_NeedToPass") == nullptr; }, 60));
}

TEST(CourseListTap, OpenCourseIsChosenForTheLessonTypeWindow) {
    CourseListScreen screen;
    screen.record(kBook, 5, {3, 2, 1, 2});
    screen.open(book(30));
    screen.f.app.step();
    button(2).button->click();
    EXPECT_EQ(Data_Level::selected_course, 3);
    EXPECT_EQ(Window_LessonType::lessontype_text, "第3課");
    EXPECT_EQ(Window_LessonType::lessontype_star, 1);
    EXPECT_TRUE(screen.f.app.runUntil(
        [&] { return screen.window("WindowPrefab_LessonType") != nullptr; }, 60));

    // The highest unlocked course has no stars yet.
    UIController::CloseAllWindow();
    screen.f.app.step();
    button(4).button->click();
    EXPECT_EQ(Data_Level::selected_course, 5);
    EXPECT_EQ(Window_LessonType::lessontype_text, "第5課");
    EXPECT_EQ(Window_LessonType::lessontype_star, 0);
}

TEST(CourseListTap, CloseAndWordListButtonsLeaveThroughBlack) {
    CourseListScreen screen;
    Page_CourseList* page = screen.open(book(30));
    screen.f.app.step();
    page->openPageButton_WordList->click();
    EXPECT_TRUE(screen.f.app.logged("SAVE: Open Page wordlist"));
    EXPECT_TRUE(screen.f.app.runUntil([&] { return screen.built("PagePrefab_WordList") == 1; }));
    screen.f.app.advance(1);
    screen.f.app.clearLog();
    // A fresh list, whose close button goes back to the hub.
    page = screen.open(book(30));
    screen.f.app.advance(1.5);
    page->closeButtons.front()->click();
    EXPECT_TRUE(screen.f.app.logged("SAVE: Open Page index"));
}

TEST(CourseListPage, ALearnersListHasNoGrid) {
    CourseListScreen screen;
    Page_Index::selectedBookLevel = Data_Level(Constants::Book_Blue, "藍色收藏", 1);
    UIController::openPage("courselist", nullptr, UIController::TransitionFadeBlack);
    screen.f.app.advance(1.5);
    EXPECT_TRUE(Page_CourseList::courseButtonScriptList.empty());
    EXPECT_FALSE(screen.f.app.logged("SAVE: CourseList:"));
}

TEST(CourseListPage, LeavingEmptiesTheButtonList) {
    CourseListScreen screen;
    screen.open(book(30));
    UIController::openPage("onelesson", nullptr, UIController::TransitionFadeBlack);
    EXPECT_TRUE(
        screen.f.app.runUntil([] { return Page_CourseList::courseButtonScriptList.empty(); }, 300));
    EXPECT_EQ(screen.built("PagePrefab_OneLesson"), 1);
}

// --- Encouragement -----------------------------------------------------------------------------

struct EncourageCase {
    std::vector<int> stars;
    bool alreadyShown;
    bool opens;
};

std::ostream& operator<<(std::ostream& os, const EncourageCase& c) {
    os << "stars";
    for (int s : c.stars) {
        os << " " << s;
    }
    return os << (c.alreadyShown ? ", shown before" : "");
}

class CourseListEncourage : public ::testing::TestWithParam<EncourageCase> {};

TEST_P(CourseListEncourage, OpensOnTheFirstBookWithTwoThreeStarCourses) {
    const EncourageCase c = GetParam();
    CourseListScreen screen;
    screen.record(kBook, static_cast<int>(c.stars.size()) + 1, c.stars);
    GameManager::hasShowEncourage = c.alreadyShown;
    screen.open(book(30));
    screen.f.app.advance(0.5);
    EXPECT_EQ(screen.built("WindowPrefab_Encourage"), c.opens ? 1 : 0);
    EXPECT_EQ(GameManager::hasShowEncourage, c.opens || c.alreadyShown);
    EXPECT_EQ(screen.setting(Constants::User_hasShowEncourage), c.opens ? "1" : "");
}

INSTANTIATE_TEST_SUITE_P(CourseList, CourseListEncourage,
                         ::testing::Values(EncourageCase{{3, 2, 2}, false, false},
                                           EncourageCase{{3, 2, 3}, false, true},
                                           EncourageCase{{3, 3, 3, 3}, true, false},
                                           EncourageCase{{2, 2, 2, 2}, false, false}));

TEST(CourseListEncourage, ComesOnceInALifeAndAlsoBesideTheBookCompleted) {
    CourseListScreen screen;
    screen.record(kBook, 31, stars(30, 3));
    GameManager::hasShowEncourage = false;
    Page_CourseList::last_passed_course = 31;
    Page_CourseList::is_new_passed = true;
    Page_CourseList* page = screen.open(book(30));
    EXPECT_TRUE(page->Window_PassInfo_Script->object().activeSelf());
    screen.f.app.advance(0.5);
    EXPECT_EQ(screen.built("WindowPrefab_Encourage"), 1);

    UIController::CloseAllWindow();
    screen.f.app.advance(1);
    screen.open(book(30));
    screen.f.app.advance(1);
    EXPECT_EQ(screen.built("WindowPrefab_Encourage"), 1);
}

}  // namespace
