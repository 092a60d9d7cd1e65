// The recycling list view, the grouped-row counter and the paged view.

#include <gtest/gtest.h>

#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/PagedScrollView.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RecyclingListView.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TreeCounter.hpp"
#include "tests/support/HeadlessApp.hpp"

using namespace engine;

namespace {

// Checks, on a headless app, the list that recycles its rows, the mapping between grouped items
// and flat rows, and the view that settles on whole pages. The list and page fixtures each build a
// small canvas with a view and its content, then the tests drive the widget and compare indexes,
// offsets and pages with values worked out from the sizes set here. In both fixtures the app is
// the first member, so it is constructed before the objects are created. Callbacks record what the
// widget asks for or reports, which tells new work from reuse and silent changes from announced
// ones.
constexpr float kRowHeight = 100;
// Three and a half rows high: when a row's top meets the top of the view, four rows are needed to
// cover it.
constexpr float kViewHeight = 350;

struct ListFixture {
    testing_support::HeadlessApp app;
    RecyclingListView* list = nullptr;
    int built = 0;
    std::vector<int> provided;

    ListFixture() {
        // Counts each row really built, so a test can tell a new row from a reused one. The
        // builder captures this fixture and must not run after it is gone.
        ResourceCatalog::registerBuilder("Row", [this] {
            ++built;
            auto row = Object::createDetached("Row");
            RectTransform::of(*row).setSize({500, kRowHeight});
            return row;
        });
        auto* canvas = Object::create("Canvas");
        canvas->addComponent<Canvas>();
        auto* view = Object::create("List", canvas);
        RectTransform::of(*view).setSize({500, kViewHeight});
        auto* content = Object::create("Content", view);
        auto* scroll = view->addComponent<ScrollRect>();
        scroll->content = &RectTransform::of(*content);
        scroll->horizontal = false;
        list = view->addComponent<RecyclingListView>();
        list->scroll = scroll;
    }

    // The default of -1 matches no index, so each item gets a row. An index is recorded only after
    // the empty check, so provided lists just the indexes that were given a row. emptyIndex is
    // captured by value because the list calls the callback again after this method has returned.
    void setUp(int count, int emptyIndex = -1) {
        list->setUp(count, [this, emptyIndex](RecyclingListView& l, int index) -> ListViewRow* {
            if (index == emptyIndex) {
                return nullptr;
            }
            provided.push_back(index);
            auto* row = l.newRow("Row");
            row->initialized = true;
            return row;
        });
    }

    std::vector<int> shownIndexes() const {
        std::vector<int> indexes;
        for (int i = 0; i < list->shownCount(); ++i) {
            indexes.push_back(list->shownRowAt(i)->itemIndex);
        }
        return indexes;
    }
};

TEST(RecyclingListView, MakesOnlyTheRowsInViewAndReusesThem) {
    ListFixture f;
    f.setUp(1000);
    EXPECT_EQ(f.shownIndexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(f.built, 4);
    // Row 500 starts at 500 * 100 = 50000 and the view ends at 50350, so rows 500 to 503 cover it.
    f.list->jumpTo(500);
    EXPECT_EQ(f.shownIndexes(), (std::vector<int>{500, 501, 502, 503}));
    EXPECT_EQ(f.built, 4) << "rows scrolled out are reused, not rebuilt";
    EXPECT_FLOAT_EQ(f.list->contentOffset(), 500 * kRowHeight);
}

TEST(RecyclingListView, JumpPutsTheRowAtTheOffsetAndClampsAtTheEnd) {
    ListFixture f;
    f.setUp(20);
    // The second argument is the gap between the top of the view and the top of the row: 1000 - 50
    // gives an offset of 950.
    f.list->jumpTo(10, 50);
    EXPECT_FLOAT_EQ(f.list->contentOffset(), 10 * kRowHeight - 50);
    ASSERT_NE(f.list->shownRow(10), nullptr);
    EXPECT_FLOAT_EQ(f.list->rowEdges(10).first - f.list->contentOffset(), 50);
    // Row 19 starts at 1900, but the content is 2000 long and the view 350, so the offset stops at
    // 1650 and the row appears lower in the view.
    f.list->jumpTo(19);
    EXPECT_FLOAT_EQ(f.list->contentOffset(), 20 * kRowHeight - kViewHeight);
    EXPECT_EQ(f.list->shownRow(0), nullptr);
}

TEST(RecyclingListView, AnEmptyIndexTakesNoSpaceAndRefreshAsksAgain) {
    ListFixture f;
    f.setUp(10, 1);
    // Index 1 has no row, so row 2 starts at 100, straight after row 0, and index 4 is needed to
    // fill the view.
    EXPECT_EQ(f.shownIndexes(), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_FLOAT_EQ(f.list->rowEdges(2).first, kRowHeight);
    // Forgets the indexes recorded by the first fill, so that what follows comes from the refresh
    // alone.
    f.provided.clear();
    f.list->refreshAllShown();
    EXPECT_EQ(f.provided, (std::vector<int>{0, 2, 3, 4}));
}

TEST(RecyclingListView, ShrinkingTheCountDropsRowsPastTheEnd) {
    ListFixture f;
    f.setUp(10);
    // The two rows left are 200 high, less than the view, and nothing past the new end may stay
    // shown.
    f.list->setCount(2);
    EXPECT_EQ(f.shownIndexes(), (std::vector<int>{0, 1}));
    f.setUp(0);
    EXPECT_EQ(f.list->shownCount(), 0);
}

TEST(TreeCounter, MapsGroupsAndItemsToFlatRows) {
    TreeCounter tree;
    // Each group takes one header row followed by its items: three headers and five items make
    // eight rows. The empty group 1 still has its header, at row 3.
    tree.setGroups({2, 0, 3});
    EXPECT_EQ(tree.totalRows(), 8);
    struct Case {
        int row, group, item;
    };
    // Item -1 stands for a group's header. Group -1 means no such row, tested just past the last
    // row (8) and just before the first (-1).
    for (const Case& c : {Case{0, 0, -1}, Case{2, 0, 1}, Case{3, 1, -1}, Case{4, 2, -1},
                          Case{7, 2, 2}, Case{8, -1, -1}, Case{-1, -1, -1}}) {
        const auto p = tree.positionOf(c.row);
        EXPECT_EQ(p.group, c.group) << "row " << c.row;
        EXPECT_EQ(p.item, c.item) << "row " << c.row;
        // The way back from group and item to row is checked only for rows that exist.
        if (c.group >= 0) {
            EXPECT_EQ(tree.rowIndex(c.group, c.item), c.row);
        }
    }
}

struct PagedFixture {
    testing_support::HeadlessApp app;
    PagedScrollView* paged = nullptr;
    std::vector<int> changes;

    PagedFixture() {
        app.setScreenSize(1080, 1920);
        auto* canvas = Object::create("Canvas");
        canvas->addComponent<Canvas>();  // 1080 x 1920 reference: one unit a pixel
        auto* view = Object::create("Pages", canvas);
        RectTransform::of(*view).setSize({400, 300});
        view->addComponent<Image>();
        auto* content = Object::create("Content", view);
        // Five pages give valid page numbers from 0 to 4.
        for (int i = 0; i < 5; ++i) {
            Object::create("Page" + std::to_string(i), content);
        }
        paged = view->addComponent<PagedScrollView>();
        paged->content = &RectTransform::of(*content);
        paged->onPageChanged.add([this](int page) { changes.push_back(page); });
        app.step();
    }

    // Drags from the middle of the screen in equal moves, one a frame, so dx / frames sets the
    // speed: -150 over 30 frames is 5 pixels a frame, -60 over 2 is 30. After the release, time
    // runs a little past the settle duration so the page is at rest when a test reads it.
    void drag(float dx, int frames) {
        auto& events = EventSystem::current();
        const Vec2 start{540, 960};
        events.pointerDown(0, start);
        for (int i = 1; i <= frames; ++i) {
            events.pointerMove(0, {start.x + dx * i / frames, start.y});
            app.step();
        }
        events.pointerUp(0, {start.x + dx, start.y});
        app.advance(paged->settleDuration + 0.1);
    }
};

TEST(PagedScrollView, SettlesOnTheNearestPageOrTurnsOnASwipe) {
    PagedFixture f;
    f.drag(-150, 30);  // slow and short: back to page 0
    EXPECT_EQ(f.paged->currentPage(), 0);
    // Half of the 400 wide page is 200, so 250 turns the page by distance, while the 150 before it
    // did not.
    f.drag(-250, 30);  // past half a page
    EXPECT_EQ(f.paged->currentPage(), 1);
    // 60 is far below half a page, so only the speed can turn this one.
    f.drag(-60, 2);  // a quick swipe
    EXPECT_EQ(f.paged->currentPage(), 2);
    EXPECT_FLOAT_EQ(f.paged->content->anchoredPosition().x, -800);
    // The first drag ended on the page it began on and so reported no change.
    EXPECT_EQ(f.changes, (std::vector<int>{1, 2}));
}

TEST(PagedScrollView, SetPageJumpsWithoutEventsAndClamps) {
    PagedFixture f;
    // Page 9 is clamped to the last page, 4, whose content position is -4 * 400 = -1600.
    f.paged->setCurrentPage(9);
    EXPECT_EQ(f.paged->currentPage(), 4);
    EXPECT_FLOAT_EQ(f.paged->content->anchoredPosition().x, -1600);
    f.paged->previousPage();
    f.app.advance(0.5);
    EXPECT_EQ(f.paged->currentPage(), 3);
    // Only the turn made by previousPage is reported; the jump to page 4 left no entry.
    EXPECT_EQ(f.changes, (std::vector<int>{3}));
}

}  // namespace
