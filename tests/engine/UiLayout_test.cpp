// Layout groups, content-size fitters, layout elements, and the canvas scaler.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "tests/support/HeadlessApp.hpp"

using namespace engine;

namespace {

::testing::AssertionResult near(const Rect& actual, const Rect& expected) {
    // The tolerance is absolute and applies to each of the four numbers separately, so float
    // rounding in the layout passes while a slip of a tenth of a unit fails. A NaN fails too,
    // since it compares false with `<=`.
    constexpr float kTolerance = 0.01f;
    if (std::abs(actual.x - expected.x) <= kTolerance &&
        std::abs(actual.y - expected.y) <= kTolerance &&
        std::abs(actual.width - expected.width) <= kTolerance &&
        std::abs(actual.height - expected.height) <= kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height
           << ") instead of (" << expected.x << ", " << expected.y << ", " << expected.width
           << " x " << expected.height << ")";
}

/// A canvas of one unit a screen pixel, and a 500 x 400 group element whose bottom-left corner
/// is at (100, 100): its top-left corner is (100, 500).
struct LayoutScene {
    // Declared first, so the app exists before the constructor body creates objects in it.
    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    Object* group = nullptr;

    // Screen and reference resolution are equal, which makes the canvas scale 1: a `worldRect` can
    // then be compared directly with sizes and positions given in canvas units.
    LayoutScene() {
        app.setScreenSize(1080, 1920);
        canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1080, 1920});
        group = element(canvas, "group", {100, 100, 500, 400});
    }

    // Both anchors sit on the parent's bottom-left corner and the pivot on the element's own, so
    // `r` reads as a plain rectangle: its x and y are the offset from the parent's corner and, as
    // the anchors coincide, the size delta is the whole size. The pivot also means that a later
    // resize keeps the bottom-left corner and moves the top and right edges.
    static Object* element(Object* parent, const std::string& name, Rect r) {
        Object* o = Object::create(name, parent);
        auto& rect = RectTransform::of(*o);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({r.width, r.height});
        rect.setAnchoredPosition({r.x, r.y});
        return o;
    }

    // A new child starts at its parent's bottom-left corner, so a place higher up or further right
    // in an expected rectangle has to come from a layout pass. Without a parent argument it goes
    // into the group.
    Object* child(const std::string& name, Vec2 size, Object* parent = nullptr) {
        return element(parent != nullptr ? parent : group, name, {0, 0, size.x, size.y});
    }

    static Rect on(Object* o) { return RectTransform::of(*o).worldRect(); }
};

// --- Vertical and horizontal groups -----------------------------------------------------------

struct AlignmentCase {
    const char* name;
    ChildAlignment alignment;
    // World rectangles in the order in which the test creates the children.
    std::vector<Rect> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name for the
// parameter instead of its raw bytes.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << c.name;
}

class VerticalAlignment : public ::testing::TestWithParam<AlignmentCase> {};

// Padding left 10, right 20, top 30, bottom 40, spacing 5; children 100 x 50, 200 x 60, 50 x 70
// keep their sizes: the column is 190 high, 260 with the padding.
TEST_P(VerticalAlignment, StacksTheChildrenFromTheTopInsideThePadding) {
    const AlignmentCase& c = GetParam();
    LayoutScene s;
    auto* group = s.group->addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the content area runs from x 110 to 580 and from y
    // 140 to 470.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childAlignment = c.alignment;
    std::vector<Object*> children{s.child("a", {100, 50}), s.child("b", {200, 60}),
                                  s.child("c", {50, 70})};
    // The layout runs inside the frame; until then the children are still at the group's corner.
    s.app.step();
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(near(LayoutScene::on(children[i]), c.expected[i])) << "child " << i;
    }
    // The children's sizes are not controlled, so their present heights count as minimum and
    // preferred alike and nothing is flexible: 30 + 50 + 5 + 60 + 5 + 70 + 40 = 260.
    EXPECT_EQ(group->layoutSizes(Axis::Vertical), (LayoutSizes{260, 260, 0}));
    // Across the column the widest child decides instead of the sum: 10 + 200 + 20 = 230.
    EXPECT_EQ(group->layoutSizes(Axis::Horizontal), (LayoutSizes{230, 230, 0}));
}

// The column is aligned as one block vertically, while horizontally each child is aligned by
// itself. Upper left: the first child hangs from 470, so its y is 420, and the next is 5 + 60
// lower at 355. Middle centre: 330 - 190 leaves 140, half of which lowers the top to 400, and the
// 100-wide child starts at 110 + (470 - 100) / 2 = 295. Lower right: the last child stands on 140
// and the right edges meet at 580.
INSTANTIATE_TEST_SUITE_P(
    Alignments, VerticalAlignment,
    ::testing::Values(AlignmentCase{"upper left",
                                    ChildAlignment::UpperLeft,
                                    {{110, 420, 100, 50}, {110, 355, 200, 60}, {110, 280, 50, 70}}},
                      AlignmentCase{"middle centre",
                                    ChildAlignment::MiddleCenter,
                                    {{295, 350, 100, 50}, {245, 285, 200, 60}, {320, 210, 50, 70}}},
                      AlignmentCase{
                          "lower right",
                          ChildAlignment::LowerRight,
                          {{480, 280, 100, 50}, {380, 215, 200, 60}, {530, 140, 50, 70}}}));

struct ShareCase {
    const char* name;
    float groupWidth;
    bool forceExpand;
    // Expected widths of a, b and c; their x positions follow from these and the spacing.
    std::vector<float> widths;
};

void PrintTo(const ShareCase& c, std::ostream* out) {
    *out << c.name;
}

// Holds no state of its own: each case builds a fresh scene in the test body.
class HorizontalShares : public ::testing::TestWithParam<ShareCase> {};

// Three children that prefer 100 each, spacing 10: a needs 50 and b 50 at least, b is flexible.
TEST_P(HorizontalShares, ControlledChildrenShareTheWidthByTheirSizes) {
    const ShareCase& c = GetParam();
    LayoutScene s;
    // The bottom-left corner stays at (100, 100), so the group's top is now at 200 and a 30-high
    // child at the top has its y at 170.
    RectTransform::of(*s.group).setSizeDelta({c.groupWidth, 100});
    auto* group = s.group->addComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    // With control on, the group writes the children's sizes from their layout elements. Without
    // it they would keep the size they were created with and the shares below would not apply.
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = c.forceExpand;
    std::vector<Object*> children;
    // The starting size of 7 x 7 matches no expected width or height, so a size left unwritten
    // shows up as a failure.
    for (const char* name : {"a", "b", "c"}) {
        Object* o = s.child(name, {7, 7});
        auto* element = o->addComponent<LayoutElement>();
        element->preferredWidth = 100;
        element->preferredHeight = 30;
        children.push_back(o);
    }
    // c gets no minimum and can therefore shrink to 0, whereas a and b stop at 50.
    children[0]->getComponent<LayoutElement>()->minWidth = 50;
    children[1]->getComponent<LayoutElement>()->minWidth = 50;
    children[1]->getComponent<LayoutElement>()->flexibleWidth = 1;
    s.app.step();
    // Walks along the row from the group's left edge. The walk does not stop at the right edge: in
    // the narrowest case c is expected at 100 + 60 + 60 = 220, outside the 50-wide group, because
    // minimums and spacing are kept even when they overflow.
    float x = 100;
    for (size_t i = 0; i < children.size(); ++i) {
        // Across the row each takes its preferred height, at the top.
        EXPECT_TRUE(near(LayoutScene::on(children[i]), {x, 170, c.widths[i], 30})) << "child " << i;
        x += c.widths[i] + 10;
    }
}

// The two gaps take 20 off the group's width first. At 500, 480 are left against 300 preferred,
// and the spare 180 goes to b, or 60 to each when expansion makes a and c flexible as well. At
// 200, 180 are left between a total minimum of 100 and a preferred 300, which is 0.4 of the way
// up: a and b get 50 + 0.4 x 50 = 70, c gets 0.4 x 100 = 40. At 50 the 30 left are below the
// minimum, so the minimums stand.
INSTANTIATE_TEST_SUITE_P(
    Widths, HorizontalShares,
    ::testing::Values(
        ShareCase{"the flexible child takes the spare room", 500, false, {100, 280, 100}},
        ShareCase{"forced expansion shares it out", 500, true, {160, 160, 160}},
        ShareCase{"exactly the preferred room", 320, false, {100, 100, 100}},
        // Short of room, each goes 60 % of its way down to its minimum.
        ShareCase{"squeezed between minimum and preferred", 200, false, {70, 70, 40}},
        ShareCase{"below every minimum", 50, false, {50, 50, 0}}));

TEST(LayoutGroup, ACellLargerThanAChildThatKeepsItsSizeAlignsItInTheCell) {
    LayoutScene s;
    RectTransform::of(*s.group).setSizeDelta({300, 100});
    auto* group = s.group->addComponent<HorizontalLayoutGroup>();
    // Expansion without size control widens the cells and leaves the children as they are, which
    // is what makes the alignment inside a cell visible.
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;
    group->childAlignment = ChildAlignment::MiddleCenter;
    Object* a = s.child("a", {50, 20});
    Object* b = s.child("b", {100, 40});
    s.app.step();
    // The 150 to spare goes 75 to each cell (125 and 175); each child is centred in its own
    // cell, and across the row.
    EXPECT_TRUE(near(LayoutScene::on(a), {137.5f, 140, 50, 20}));
    // The second cell starts at 100 + 125 = 225, so b begins at 225 + (175 - 100) / 2 = 262.5.
    // Vertically the cell is the full 100 of the group: b leaves 60 over and sits 30 above the
    // bottom.
    EXPECT_TRUE(near(LayoutScene::on(b), {262.5f, 130, 100, 40}));
}

// --- Grid ---------------------------------------------------------------------------------------

TEST(GridLayoutGroup, FixedColumnsFillRowsFromTheTopLeftWithEveryChildSizedToTheCell) {
    LayoutScene s;
    auto* grid = s.group->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // Left and top padding only: the first cell's corner is 5 in from the left and 5 down from the
    // top.
    grid->padding = {5, 0, 5, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<Object*> cells;
    for (int i = 0; i < 7; ++i) {
        // Created larger than a cell, so the expected 100 x 50 proves that the grid overwrites the
        // children's sizes.
        cells.push_back(s.child("cell" + std::to_string(i), {300, 300}));
    }
    s.app.step();
    // One column is 110 further right and one row 55 further down. Index 4 is row 1, column 1, at
    // x 105 + 110 = 215 and y 445 - 55 = 390; index 6 opens the third row.
    EXPECT_TRUE(near(LayoutScene::on(cells[0]), {105, 445, 100, 50}));
    EXPECT_TRUE(near(LayoutScene::on(cells[2]), {325, 445, 100, 50}));
    EXPECT_TRUE(near(LayoutScene::on(cells[4]), {215, 390, 100, 50}));
    EXPECT_TRUE(near(LayoutScene::on(cells[6]), {105, 335, 100, 50}));
    // Three columns: 5 + 3 x 100 + 2 x 10 = 325. Seven cells need three rows, the last one partly
    // filled, which counts in full: 5 + 3 x 50 + 2 x 5 = 165.
    EXPECT_EQ(grid->layoutSizes(Axis::Horizontal).preferred, 325);
    EXPECT_EQ(grid->layoutSizes(Axis::Vertical).preferred, 165);
}

TEST(GridLayoutGroup, AFlexibleGridTakesAsManyColumnsAsFitAndAlignsTheBlock) {
    // The constraint keeps its default here, so the column count comes from the group's width.
    LayoutScene s;
    auto* grid = s.group->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 0, 0};
    grid->childAlignment = ChildAlignment::UpperCenter;
    std::vector<Object*> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(s.child("cell" + std::to_string(i), {10, 10}));
    }
    s.app.step();
    // 4 columns of 110 fit in 490 (the last without its spacing); the 430-wide block is centred.
    EXPECT_TRUE(near(LayoutScene::on(cells[0]), {135, 450, 100, 50}));
    EXPECT_TRUE(near(LayoutScene::on(cells[3]), {465, 450, 100, 50}));
    // The block is centred as a whole, not row by row: the second row has two cells and still
    // starts at the block's left edge, 105 + (490 - 430) / 2 = 135.
    EXPECT_TRUE(near(LayoutScene::on(cells[4]), {135, 390, 100, 50}));
    EXPECT_EQ(grid->layoutSizes(Axis::Vertical).preferred, 110);
}

// --- When the layout runs -----------------------------------------------------------------------

struct Column : LayoutScene {
    VerticalLayoutGroup* layout = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;

    // The base class has already built the group. The closing step settles the first layout with
    // a's top at 500 and b's at 440, so a test that changes one thing afterwards sees the effect
    // of that change alone.
    Column() {
        layout = group->addComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        a = child("a", {100, 50});
        b = child("b", {100, 50});
        app.step();
    }

    // Heights are compared by top edge because the column fills downwards from the group's top at
    // 500.
    float top(Object* o) const { return on(o).yMax(); }
};

TEST(LayoutRuns, AtTheEndOfTheFrameThatAddsAChild) {
    Column c;
    Object* added = c.child("added", {100, 50});
    c.app.step();
    // Two children of 50, each followed by a gap of 10, stand above it.
    EXPECT_FLOAT_EQ(c.top(added), 500 - 120);
}

TEST(LayoutRuns, WhenAChildIsHiddenOrShownOrItsSizeChanges) {
    Column c;
    c.a->setActive(false);
    c.app.step();
    // A hidden child gives up its gap as well as its height, so b moves right up to the top.
    EXPECT_FLOAT_EQ(c.top(c.b), 500);
    // Showing a and resizing it fall in the same frame, and one pass has to take in both: 80 + 10
    // above b.
    c.a->setActive(true);
    RectTransform::of(*c.a).setHeight(80);
    c.app.step();
    EXPECT_FLOAT_EQ(c.top(c.b), 500 - 90);
}

TEST(LayoutRuns, WhenASettingChanges) {
    Column c;
    // The padding is a plain field with no setter to announce the change, so the frame's pass has
    // to find it.
    c.layout->padding.top = 25;
    c.app.step();
    EXPECT_FLOAT_EQ(c.top(c.a), 475);
}

TEST(LayoutRuns, WhenTheGroupItselfIsResized) {
    Column c;
    // A column aligned to the bottom depends on the group's height. This frame applies the
    // alignment on its own, so that the next one has the resize as its one cause.
    c.layout->childAlignment = ChildAlignment::LowerLeft;
    c.app.step();
    // The group's top drops from 500 to 300 and its bottom stays at 100, where b, the last child,
    // must still stand.
    RectTransform::of(*c.group).setHeight(200);
    c.app.step();
    EXPECT_FLOAT_EQ(LayoutScene::on(c.b).y, 100);
}

TEST(LayoutRuns, NotOverAChildMovedByOtherCodeUntilItsInputsChange) {
    Column c;
    // A child's position is an output of the layout and not one of its inputs, so moving it does
    // not trigger a pass. Its x becomes 100 + 300 = 400 and lasts through three frames.
    RectTransform::of(*c.b).setAnchoredPosition({300, -300});
    c.app.step(3);
    EXPECT_FLOAT_EQ(LayoutScene::on(c.b).x, 400) << "the move stays while nothing changes";
    // A changed setting runs the whole pass again, which puts b back in the column and discards
    // the move: its top is 50 + 20 below the group's.
    c.layout->spacing = 20;
    c.app.step();
    EXPECT_FLOAT_EQ(LayoutScene::on(c.b).x, 100);
    EXPECT_FLOAT_EQ(c.top(c.b), 500 - 70);
}

TEST(LayoutRuns, AtOnceOnDemand) {
    Column c;
    Object* added = c.child("added", {100, 50});
    // No frame runs between adding the child and reading its place, so the result can come from
    // this call alone.
    c.layout->layoutNow();
    EXPECT_FLOAT_EQ(c.top(added), 500 - 120);
}

TEST(LayoutRuns, NeverForAnElementThatIgnoresLayout) {
    Column c;
    Object* badge = c.child("badge", {40, 40});
    RectTransform::of(*badge).setAnchoredPosition({450, 350});
    // As the first sibling it would push a down if the group counted it. The flag is set before
    // the next frame, so the group has not yet moved the badge and its position is still measured
    // from the bottom-left corner: 100 + 450 and 100 + 350.
    badge->setSiblingIndex(0);
    badge->addComponent<LayoutElement>()->ignoreLayout = true;
    c.app.step();
    EXPECT_TRUE(near(LayoutScene::on(badge), {550, 450, 40, 40}));
    EXPECT_FLOAT_EQ(c.top(c.a), 500) << "and it takes no room";
}

TEST(LayoutRuns, NotOnceTheGroupIsRemovedTheChildrenKeepTheirPlaces) {
    Column c;
    Component::destroy(c.layout);
    c.app.step();
    // The new child and the new height would both cause a pass if the group were still there, and
    // b's top would rise to 500 - 20 = 480. It stays at 440 instead.
    c.child("added", {100, 50});
    RectTransform::of(*c.a).setHeight(10);
    c.app.step();
    EXPECT_FLOAT_EQ(c.top(c.b), 500 - 60);
}

// --- Content-size fitter and layout elements
// ------------------------------------------------------

TEST(ContentSizeFitter, GrowsItsObjectToTheGroupsPreferredHeightAsChildrenArrive) {
    LayoutScene s;
    auto* layout = s.group->addComponent<VerticalLayoutGroup>();
    layout->padding = {0, 0, 10, 10};
    layout->spacing = 5;
    auto* fitter = s.group->addComponent<ContentSizeFitter>();
    // Only the vertical fit is switched on, so the group's width stays as the scene set it.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    s.child("a", {100, 50});
    s.child("b", {100, 50});
    s.app.step();
    // 10 + 50 + 5 + 50 + 10 = 125; the third child below adds 5 + 100.
    EXPECT_FLOAT_EQ(RectTransform::of(*s.group).rect().height, 125);
    EXPECT_FLOAT_EQ(RectTransform::of(*s.group).rect().width, 500) << "the other axis is free";
    s.child("c", {100, 100});
    // Measures the group again and resizes it at once, without waiting for a frame.
    fitter->layoutNow();
    EXPECT_FLOAT_EQ(RectTransform::of(*s.group).rect().height, 230);
}

TEST(ContentSizeFitter, GroupsPlaceTheChildrenInTheSizeTheFitterGaveTheSameFrame) {
    LayoutScene s;
    // The group comes first on the object; the fitter still runs before it.
    auto* layout = s.group->addComponent<VerticalLayoutGroup>();
    // Alignment to the bottom makes the order matter: in the original height of 400 the child
    // would lie 350 below the group's top, in the fitted height of 50 it lies directly at the top.
    layout->childAlignment = ChildAlignment::LowerLeft;
    s.group->addComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Object* a = s.child("a", {100, 50});
    s.app.step();
    EXPECT_TRUE(near(LayoutScene::on(a), {100, 100, 100, 50}));
}

TEST(ContentSizeFitter, MinimumSizeComesFromTheLayoutElementThatOverridesTheGroup) {
    LayoutScene s;
    s.group->addComponent<HorizontalLayoutGroup>();
    s.child("a", {100, 50});
    auto* element = s.group->addComponent<LayoutElement>();
    // The element outranks the group by its default priority, so its 40 is used although the
    // group's own minimum, the child's fixed width, is 100.
    element->minWidth = 40;
    auto* fitter = s.group->addComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    s.app.step();
    EXPECT_FLOAT_EQ(RectTransform::of(*s.group).rect().width, 40);
    // The element sets no preferred width, and sizes are looked up one by one: the minimum can
    // come from the element while the preferred size still comes from the group.
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    s.app.step();
    EXPECT_FLOAT_EQ(RectTransform::of(*s.group).rect().width, 100) << "from the group";
}

TEST(LayoutElement, OfEqualPriorityTheLargestSizeWins) {
    LayoutScene s;
    s.group->addComponent<HorizontalLayoutGroup>();
    s.child("a", {100, 50});
    auto* element = s.group->addComponent<LayoutElement>();
    // Puts the element level with the group, so that the larger of the two values is taken: first
    // the group's 100 over 60, then the element's 160 over 100.
    element->priority = 0;
    element->preferredWidth = 60;
    // The sizes are worked out from the present settings on each call; no frame runs in this test.
    EXPECT_FLOAT_EQ(LayoutSource::of(*s.group, Axis::Horizontal).preferred, 100);
    element->preferredWidth = 160;
    EXPECT_FLOAT_EQ(LayoutSource::of(*s.group, Axis::Horizontal).preferred, 160);
    // A disabled element drops out of the comparison, which leaves the group's 100.
    element->setEnabled(false);
    EXPECT_FLOAT_EQ(LayoutSource::of(*s.group, Axis::Horizontal).preferred, 100);
}

TEST(LayoutElement, APreferredSizeBelowTheMinimumReadsAsTheMinimum) {
    LayoutScene s;
    auto* element = s.group->addComponent<LayoutElement>();
    element->minHeight = 80;
    element->preferredHeight = 20;
    EXPECT_EQ(LayoutSource::of(*s.group, Axis::Vertical), (LayoutSizes{80, 80, 0}));
}

// Sizes travel up and places travel down: the rows are measured from their children, the fitter
// sizes the column from the rows, and then the column places the rows and they place their
// children. One `step` must carry it through both levels.
TEST(LayoutNesting, AColumnOfRowsSettlesInOneFrame) {
    LayoutScene s;
    auto* column = s.group->addComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandWidth = true;
    column->spacing = 10;
    auto* fitter = s.group->addComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Object*> rows;
    for (float tallest : {40.0f, 70.0f}) {
        // Starts at 1 x 1, so the expected row sizes must come from the column, which controls
        // both axes here.
        Object* row = s.child("row", {1, 1});
        auto* layout = row->addComponent<HorizontalLayoutGroup>();
        // Adds 5 above and 5 below the taller child, giving rows of 40 + 10 and 70 + 10.
        layout->padding = {0, 0, 5, 5};
        s.child("short", {30, 20}, row);
        s.child("tall", {30, tallest}, row);
        rows.push_back(row);
    }
    s.app.step();
    // Rows of 50 and 80 with 10 between: the column is 140 high, from its bottom at 100.
    EXPECT_FLOAT_EQ(RectTransform::of(*s.group).rect().height, 140);
    EXPECT_TRUE(near(LayoutScene::on(rows[0]), {100, 190, 500, 50}));
    EXPECT_TRUE(near(LayoutScene::on(rows[1]), {100, 100, 500, 80}));
    // Inside the second row, whose top is at 180: 5 of padding and the height of 70 give y 105,
    // and the 30-wide child before it gives x 130.
    EXPECT_TRUE(near(LayoutScene::on(rows[1]->child(1)), {130, 105, 30, 70}));
}

// The column does not control the cards' heights; it reads the height each card has at that
// moment, and that height is the output of the card's own fitter.
TEST(LayoutNesting, AChildThatFitsItsOwnContentIsPlacedByItsNewSizeTheSameFrame) {
    LayoutScene s;
    auto* column = s.group->addComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    std::vector<Object*> cards;
    for (int lines : {2, 3}) {
        // The starting height of 1 is deliberately wrong: if the column kept using it, the second
        // card's top would be at 500 - 1 - 10 = 489 instead of 430.
        Object* card = s.child("card", {200, 1});
        card->addComponent<VerticalLayoutGroup>();
        card->addComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < lines; ++i) {
            s.child("line", {200, 30}, card);
        }
        cards.push_back(card);
    }
    s.app.step();
    // The column places the cards before they have fitted themselves, then again after.
    EXPECT_TRUE(near(LayoutScene::on(cards[0]), {100, 440, 200, 60}));
    EXPECT_TRUE(near(LayoutScene::on(cards[1]), {100, 340, 200, 90}));
}

// --- Canvas scaler
// --------------------------------------------------------------------------------

struct ScalerCase {
    const char* name;
    Vec2 screen;
    Vec2 reference;
    // 0 takes the scale from the width, 1 from the height, and values between blend the two.
    float match;
    float scale;
};

void PrintTo(const ScalerCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasScaler : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScaler, ScalesTheReferenceToTheScreenAndFillsItExactly) {
    const ScalerCase& c = GetParam();
    testing_support::HeadlessApp app;
    app.setScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Object* root = Object::create("canvas");
    auto* canvas = root->addComponent<Canvas>();
    canvas->setReferenceResolution(c.reference);
    canvas->setMatchWidthOrHeight(c.match);
    Object* corner = Object::create("corner", root);
    // Anchors and pivot are all at the top right, so the corner element touches the canvas's
    // top-right corner whatever size the canvas takes on.
    auto& rect = RectTransform::of(*corner);
    rect.setAnchors({1, 1}, {1, 1});
    rect.setPivot({1, 1});
    rect.setSizeDelta({100, 100});
    rect.setAnchoredPosition({0, 0});
    app.step();

    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
    // The canvas changes its size in units so that size times scale gives the screen again. For
    // the long phone matched by height, 1080 / 1.21875 is about 886 units across instead of the
    // reference's 1080.
    EXPECT_NEAR(canvas->size().x * c.scale, c.screen.x, 0.05);
    const Rect r = rect.worldRect();
    EXPECT_NEAR(r.xMax(), c.screen.x, 0.05) << "the top-right corner is the screen's";
    EXPECT_NEAR(r.yMax(), c.screen.y, 0.05);
    EXPECT_NEAR(r.width, 100 * c.scale, 0.05);
}

// The scale is the screen's extent over the reference's: 2340 / 1920 = 1.21875 by height, 1080 /
// 1080 = 1 by width. The blend is geometric, not arithmetic: halfway between those two is the
// square root of 1.21875, 1.10397, and not 1.109.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaler,
    ::testing::Values(
        ScalerCase{"long phone, width", {1080, 2340}, {1080, 1920}, 0, 1},
        ScalerCase{"long phone, between", {1080, 2340}, {1080, 1920}, 0.5f, 1.1039701f},
        ScalerCase{"long phone, height", {1080, 2340}, {1080, 1920}, 1, 1.21875f},
        ScalerCase{"phone reference, height", {1080, 2400}, {1125, 2436}, 1, 0.9852217f},
        ScalerCase{"phone reference, width", {1080, 2400}, {1125, 2436}, 0, 0.96f},
        ScalerCase{"tablet, height", {1536, 2048}, {1827, 2436}, 1, 0.8407225f},
        ScalerCase{"landscape, width", {2400, 1080}, {3045, 1125}, 0, 0.7881773f}));

TEST(CanvasScalerFollowsTheScreen, ANewScreenSizeRescalesAtTheNextFrame) {
    testing_support::HeadlessApp app;
    app.setScreenSize(1080, 1920);
    auto* canvas = Object::create("canvas")->addComponent<Canvas>();
    canvas->setReferenceResolution({1080, 1920});
    canvas->setMatchWidthOrHeight(1);
    // Settles the scale at 1 first, so that the 0.5 below has to come from the new screen size:
    // 960 / 1920.
    app.step();
    app.setScreenSize(540, 960);
    app.step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

}  // namespace
