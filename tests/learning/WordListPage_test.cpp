// The word list page built through the catalog on a book of the test's content: its rows across
// course headers, the pinned header pushed by the next course, the slider at both ends of books
// of 3, 40 and 320 courses, the hint that holds the slider still, and the auto-play.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/SqliteConnection.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Item_Word.hpp"
#include "learning/ListItem12.hpp"
#include "learning/Page_WordList.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "screens/Theme.hpp"
#include "tests/learning/WordFixture.hpp"

namespace {

using engine::Object;

constexpr int kBook = 3;
constexpr double kClipSeconds = 0.2;

/// Words w1 .. wN with clips of kClipSeconds.
std::vector<word_testing::Clip> clips(int words) {
    std::vector<word_testing::Clip> all;
    for (int i = 1; i <= words; ++i) {
        all.push_back({"clip_w" + std::to_string(i), kClipSeconds});
    }
    return all;
}

/// The page on a book whose courses hold the given id lists; the words w1 .. wN have ids 1 .. N.
class WordListScreen {
public:
    WordListScreen(const std::vector<std::string>& courses, int words) : f(clips(words)) {
        // The start-up has pointed the service at its own copy; the book is the test's.
        f.data.db().ContentdbPath = f.data.contentDb().string();
        data_testing::makeContentDb(f.data.contentDb(), {}, kBook, {});
        SqliteConnection content(f.data.contentDb(), SQLITE_OPEN_READWRITE);
        content.exec("BEGIN");
        for (int i = 1; i <= words; ++i) {
            const std::string w = "w" + std::to_string(i);
            content.exec(
                "INSERT INTO EnglishContent VALUES (?, ?, '', 'n.', '意思', '意思', '', '', '', "
                "'錯', '錯', ?)",
                {i, w, "clip_" + w});
        }
        for (size_t c = 0; c < courses.size(); ++c) {
            content.exec("INSERT INTO EnglishBookContent VALUES (?, ?, ?)",
                         {kBook, static_cast<int>(c) + 1, courses[c]});
        }
        content.exec("COMMIT");
        register_PagePrefab_WordList();
        Page_Index::selectedBookLevel =
            Data_Level(kBook, "測試單字書", static_cast<int>(courses.size()));
        Object* root = engine::ResourceCatalog::instantiate("PagePrefab_WordList", f.canvas);
        page = root->getComponent<Page_WordList>();
        f.app.step(3);
    }

    LoopListView& list() const { return *page->mLoopListView; }
    ListItem12& pinned() const { return *page->mStickeyHeadItem; }
    bool pinnedShown() const { return pinned().object().activeInHierarchy(); }
    float pinnedPush() const {
        return engine::RectTransform::of(pinned().object()).anchoredPosition().y;
    }
    std::string label() const { return page->CouseNumberText->text(); }

    /// Scrolls so that the row's top stands `past` units above the view's top edge.
    void scrollTo(int row, float past) {
        // The row in view first, so that it is measured; again until the rows brought into
        // view above it are measured too.
        list().jumpTo(row);
        float top = -1;
        while (top != list().rowEdges(row).first) {
            top = list().rowEdges(row).first;
            list().jumpTo(row, -past);
        }
        f.app.step(2);
    }
    /// The rows shown, by unique index (-1 for headers), in order.
    std::vector<int> shownIndexes() const {
        std::vector<int> all;
        for (int p = 0; p < list().shownCount(); ++p) {
            all.push_back(list().shownRowAt(p)->userIndex);
        }
        return all;
    }
    float maxOffset() const {
        const auto [top, bottom] = list().rowEdges(list().count() - 1);
        return bottom + list().paddingBottom - list().viewHeight();
    }

    word_testing::WordFixture f;
    engine::Handle<Page_WordList> page;
};

/// n courses of the same ids "1,2,3,4".
std::vector<std::string> sameCourses(int n) {
    return std::vector<std::string>(static_cast<size_t>(n), "1,2,3,4");
}

TEST(WordListPage, BuildsAHeaderPerCourseAndSkipsWordsItDoesNotHave) {
    // The second course's list is empty; the first names a word that is not there and a piece
    // that is no number; blanks around an id do not matter.
    WordListScreen screen({"2,99,x, 1", "", " 3 "}, 3);
    Page_WordList& page = *screen.page;
    ASSERT_EQ(page.mItemDataList.size(), 3u);
    EXPECT_EQ(page.mItemDataList[0].mName, "第 1 課");
    EXPECT_EQ(page.mItemDataList[2].mName, "第 3 課");
    ASSERT_EQ(page.mItemDataList[0].ChildCount(), 2);
    EXPECT_EQ(page.mItemDataList[0].GetChild(0)->word, "w2");
    EXPECT_EQ(page.mItemDataList[0].GetChild(1)->word, "w1");
    EXPECT_EQ(page.mItemDataList[0].GetChild(2), nullptr);
    EXPECT_EQ(page.mItemDataList[0].GetChild(-1), nullptr);
    EXPECT_FALSE(page.mItemDataList[1].HasChild());
    EXPECT_EQ(screen.list().count(), 6);
    // Headers keep -1, words their row.
    EXPECT_EQ(screen.shownIndexes(), (std::vector<int>{-1, 1, 2, -1, -1, 5}));
    EXPECT_EQ(page.titleUGUI->text(), "測試單字書");
    EXPECT_EQ(screen.label(), "1");
    EXPECT_FLOAT_EQ(page.slider->maxValue(), 2);
    EXPECT_FALSE(screen.pinnedShown());
    EXPECT_TRUE(screen.f.app.logged("WordList:測試單字書"));

    // The empty course's header is greyed; the others are the deep blue.
    auto* empty = screen.list().shownRowAt(3)->object().getComponent<ListItem12>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->TreeItemIndex(), 1);
    EXPECT_EQ(empty->mBG->color(), screens::theme::rgb(207, 223, 230));
    auto* first = screen.list().shownRowAt(0)->object().getComponent<ListItem12>();
    EXPECT_EQ(first->mBG->color(), screens::theme::rgb(24, 91, 137));
    EXPECT_EQ(first->mText->text(), "第 1 課");
}

TEST(WordListPage, TheNextCoursePushesThePinnedHeaderUpThenTakesItsPlace) {
    WordListScreen screen(sameCourses(40), 4);
    const WordListRows& rows = screen.page->rows();
    const float header = screen.page->mStickeyHeadItemHeight;
    ASSERT_GT(header, 0);
    // A word row in view at the start, so measured.
    const auto [top, bottom] = screen.list().rowEdges(rows.wordRow(0, 0));
    const float word = bottom - top;

    // Course 3's last word: 40 of it left under the top edge.
    screen.scrollTo(rows.wordRow(2, 3), word - 40);
    ASSERT_TRUE(screen.pinnedShown());
    EXPECT_EQ(screen.pinned().mText->text(), "第 3 課");
    EXPECT_FLOAT_EQ(screen.pinnedPush(), header - 40);
    EXPECT_EQ(screen.label(), "3");

    // Course 4's header crosses the top edge.
    screen.scrollTo(rows.headerRow(3), 20);
    ASSERT_TRUE(screen.pinnedShown());
    EXPECT_EQ(screen.pinned().mText->text(), "第 4 課");
    EXPECT_EQ(screen.pinned().TreeItemIndex(), 3);
    EXPECT_FLOAT_EQ(screen.pinnedPush(), 0);
    EXPECT_EQ(screen.label(), "4");
    EXPECT_FLOAT_EQ(screen.page->slider->value(), 3);

    // Back at the top the list's own header is in view.
    screen.scrollTo(0, 0);
    EXPECT_FALSE(screen.pinnedShown());
}

struct BookSize {
    const char* name;
    int courses;
};

class WordListSliderEnds : public ::testing::TestWithParam<BookSize> {};

TEST_P(WordListSliderEnds, TheSliderReachesBothEndsOfTheBookAndTheListStaysInItsRange) {
    const int courses = GetParam().courses;
    WordListScreen screen(sameCourses(courses), 4);
    Page_WordList& page = *screen.page;
    EXPECT_FLOAT_EQ(page.slider->maxValue(), static_cast<float>(courses - 1));

    // The finger holds the slider at its end.
    page.ShowHint();
    page.slider->setValue(static_cast<float>(courses) + 5);
    // Long enough for the list to come to rest.
    screen.f.app.advance(1);
    EXPECT_EQ(screen.label(), std::to_string(courses));
    const WordListRows& rows = page.rows();
    const std::vector<int> shown = screen.shownIndexes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), rows.totalRows() - 1) << "the book's last word is in view";
    EXPECT_LE(screen.list().contentOffset(), screen.maxOffset() + 0.5f);
    EXPECT_GE(screen.list().contentOffset(), 0);
    for (int i = 0; i < screen.list().shownCount(); ++i) {
        const int row = screen.list().shownRowAt(i)->itemIndex;
        EXPECT_GE(row, 0);
        EXPECT_LT(row, rows.totalRows());
    }
    page.HideHint();

    page.slider->setValue(0);
    screen.f.app.step(2);
    EXPECT_EQ(screen.label(), "1");
    EXPECT_FLOAT_EQ(screen.list().contentOffset(), screen.list().rowEdges(0).first);
    EXPECT_EQ(screen.shownIndexes().front(), -1);
    EXPECT_FALSE(screen.pinnedShown());
}

INSTANTIATE_TEST_SUITE_P(Books, WordListSliderEnds,
                         ::testing::Values(BookSize{"Three", 3}, BookSize{"Forty", 40},
                                           BookSize{"ThreeHundredTwenty", 320}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordListPage, AMidBookSliderValuePutsItsCourseHeaderAtTheTop) {
    WordListScreen screen(sameCourses(45), 4);
    Page_WordList& page = *screen.page;
    page.slider->setValue(20.7f);
    screen.f.app.step(2);
    EXPECT_EQ(screen.label(), "21");
    const int header = page.rows().headerRow(20);
    EXPECT_FLOAT_EQ(screen.list().contentOffset(), screen.list().rowEdges(header).first);
    EXPECT_EQ(screen.list().shownRowAt(0)->itemIndex, header);
}

TEST(WordListPage, WhileTheHintIsShownScrollingLeavesTheSliderAlone) {
    WordListScreen screen(sameCourses(40), 4);
    Page_WordList& page = *screen.page;
    page.ShowHint();
    screen.scrollTo(page.rows().headerRow(10), 20);
    EXPECT_FLOAT_EQ(page.slider->value(), 0);
    EXPECT_EQ(screen.label(), "1");
    // The pinned header still follows the list.
    EXPECT_EQ(screen.pinned().mText->text(), "第 11 課");

    page.HideHint();
    screen.scrollTo(page.rows().headerRow(12), 20);
    EXPECT_FLOAT_EQ(page.slider->value(), 12);
    EXPECT_EQ(screen.label(), "13");
}

TEST(WordListPage, TappingAHeaderChangesNothing) {
    WordListScreen screen(sameCourses(3), 4);
    engine::ListViewRow* header = screen.list().shownRowAt(0);
    const float offset = screen.list().contentOffset();
    screen.f.tap(&header->object());
    screen.f.app.step(2);
    EXPECT_FLOAT_EQ(screen.list().contentOffset(), offset);
    EXPECT_EQ(screen.label(), "1");
    EXPECT_TRUE(screen.f.played().empty());
}

TEST(WordListAutoPlay, SpeaksEveryWordPastTheHeadersHoldsTheListAndSwitchesItselfOff) {
    WordListScreen screen({"1,2", "", "3"}, 3);
    Page_WordList& page = *screen.page;
    page.autoPlay_toggle->setIsOn(true);
    EXPECT_FALSE(page.scrollRect->vertical);
    EXPECT_FALSE(page.sliderContainer->activeSelf());
    EXPECT_TRUE(page.NOScrollSign->activeSelf());

    ASSERT_TRUE(screen.f.app.runUntil([&] { return !page.autoPlay_toggle->isOn(); }, 60 * 20));
    EXPECT_EQ(screen.f.played(), (std::vector<std::string>{"clip_w1", "clip_w2", "clip_w3"}));
    // Each word after the one before: 0.5 s at first, then twice the clip and a second.
    const double first = screen.f.playTimes("clip_w1").front();
    EXPECT_NEAR(screen.f.playTimes("clip_w2").front() - first, 2 * kClipSeconds + 1, 0.05);
    EXPECT_NEAR(screen.f.playTimes("clip_w3").front() - first, 2 * (2 * kClipSeconds + 1), 0.05);
    EXPECT_EQ(GameManager::me->soundButtonIndex, -1);
    EXPECT_TRUE(page.scrollRect->vertical);
    EXPECT_TRUE(page.sliderContainer->activeSelf());
    EXPECT_FALSE(page.NOScrollSign->activeSelf());
    EXPECT_FALSE(page.isAutoPlaying());
}

TEST(WordListAutoPlay, FindsAWordOutOfViewAndMovesTheSliderToItsCourse) {
    WordListScreen screen(sameCourses(40), 4);
    Page_WordList& page = *screen.page;
    // A tap on a word's speaker deep in the book: the play goes on from there.
    GameManager::me->soundButtonIndex = page.rows().wordRow(30, 3);
    page.autoPlay_toggle->setIsOn(true);
    ASSERT_TRUE(screen.f.app.runUntil([&] { return !screen.f.played().empty(); }, 60));
    EXPECT_EQ(screen.f.played().front(), "clip_w1");
    EXPECT_EQ(GameManager::me->soundButtonIndex, page.rows().wordRow(31, 0));
    EXPECT_EQ(screen.label(), "32");
    EXPECT_NE(screen.list().shownRow(page.rows().wordRow(31, 0)), nullptr);

    page.autoPlay_toggle->setIsOn(false);
    EXPECT_FALSE(page.isAutoPlaying());
    EXPECT_TRUE(screen.f.app.logged("Stop"));
}

}  // namespace
