// The word list and the my-words page drawn in the real window under a virtual X display, kept
// as PNGs in the test output folder: the first book's word list scrolled into the middle of the
// book with a course's header pinned at the top and then pushed up by the next one, and the
// my-words page of a learner who has marked and answered words.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ListViewRow.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/Item_Word.hpp"
#include "learning/ListItem12.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_MyWord.hpp"
#include "learning/Page_WordList.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// Longer than the page change through black.
constexpr double kSettle = 1.5;

class WindowWordList : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {};

TEST_P(WindowWordList, DrawsTheWordListMidBookAndTheMyWordsPage) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    shapeWindow(window.width, window.height);
    learner.openCourseList();
    ASSERT_FALSE(HasFatalFailure());
    Page_CourseList* courses = first<Page_CourseList>();
    ASSERT_NE(courses, nullptr);
    learner.tap(courses->openPageButton_WordList.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_WordList>() != nullptr; }));
    learner.app.advance(kSettle);
    Page_WordList* list = first<Page_WordList>();
    ASSERT_NE(list, nullptr);
    keepShot("word_list_top", window, kDrawFrames);

    // The slider to a course in the middle, then a little further down into it.
    const float middle = static_cast<float>(list->rows().courseCount() / 2);
    list->slider->setValue(middle);
    learner.app.advance(0.2);
    const int row = list->rows().wordRow(static_cast<int>(middle), 1);
    list->mLoopListView->jumpTo(row, -60);
    learner.app.advance(0.2);
    ASSERT_TRUE(list->mStickeyHeadItem->object().activeInHierarchy());
    keepShot("word_list_mid_book", window, kDrawFrames);

    // The course's last word nearly gone over the top: the next header pushes the pinned one.
    const int course = static_cast<int>(middle);
    const int last = list->rows().wordRow(course, list->rows().wordCount(course) - 1);
    const auto [top, bottom] = list->mLoopListView->rowEdges(last);
    list->mLoopListView->jumpTo(last, -(bottom - top - 50));
    learner.app.advance(0.2);
    keepShot("word_list_pushed_header", window, kDrawFrames);

    // Back through the hub to the learner's words, with a marked word among them.
    Item_Word* word = nullptr;
    for (int p = 0; p < list->mLoopListView->shownCount() && word == nullptr; ++p) {
        auto* item = list->mLoopListView->shownRowAt(p)->object().getComponent<Item_Word>();
        // A row wholly in view, below the pinned header.
        if (item != nullptr && p >= 2) {
            word = item;
        }
    }
    ASSERT_NE(word, nullptr);
    Check_Multiple_Script* mark = word->check_Multiple_Script.get();
    learner.tap(&mark->object());
    learner.app.advance(0.3);
    learner.tap(list->closeButtons.front().get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_CourseList>() != nullptr; }));
    learner.app.advance(kSettle);
    learner.tap(first<Page_CourseList>()->closeButtons.front().get());
    ASSERT_TRUE(learner.app.runUntil([] { return static_cast<bool>(Page_Index::me); }));
    learner.closeNameWindow();
    learner.tap(Page_Index::me->openPageButton_MyWord.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_MyWord>() != nullptr; }));
    learner.app.advance(kSettle);
    EXPECT_EQ(first<Page_MyWord>()->values[0], 1);
    keepShot("my_words", window, kDrawFrames);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowWordList,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"}),
                         [](const auto& info) {
                             return std::string(info.param.suffix[0] == 0 ? "Default" : "Tall");
                         });

}  // namespace
