// The orientation layout components in the main screen: the content insets and the two-panel
// split in both orientations, the items that a window lays out when the screen turns, and the
// guard that keeps re-layouts to once a second.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>

#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Format_Child.hpp"
#include "screens/Format_Item.hpp"
#include "screens/Format_Parent.hpp"
#include "screens/Format_TopToolScript.hpp"
#include "screens/Format_Window.hpp"
#include "tests/screens/PageManagerFixture.hpp"

namespace {

using engine::Vec2;

// Starts the main screen at a chosen size, hangs elements with layout components under its page
// layer, and compares their offsets, sizes and looks before and after the screen turns. Parameter
// tables cover single layouts, and longer tests follow one element through several turns. Each
// test builds its element detached, sets the component's fields, attaches it and then steps the
// app, because the layout is read after the components have run. The guard tests also depend on
// how much simulated time passes between two turns.
struct Screen {
    int width, height;
    bool cutOut;
};

constexpr Screen LongPhonePortrait{1080, 2400, true};
constexpr Screen LongPhoneLandscape{2400, 1080, true};
constexpr Screen PhonePortrait{1080, 1920, false};
constexpr Screen PhoneLandscape{1920, 1080, false};

/// The main screen started on that screen, and elements made under its page layer that fill it.
class MainScreen {
public:
    explicit MainScreen(Screen s) {
        f.app.setScreenSize(s.width, s.height);
        if (s.cutOut) {
            // The safe area leaves out 100 pixels at each end of the height, in landscape as well
            // as in portrait. It is set before the main screen starts, so that the start already
            // sees it.
            f.app.setSafeArea(
                {0, 100, static_cast<float>(s.width), static_cast<float>(s.height - 200)});
        }
        f.startMainScreen();
    }

    /// An element that will fill the page layer, wired before it is attached, as a resource is.
    static std::unique_ptr<engine::Object> filling(const char* name) {
        auto o = engine::Object::createDetached(name);
        engine::RectTransform::of(*o).stretchToParent();
        return o;
    }

    // Ownership passes to the page layer; the plain pointer returned is for the checks and must
    // not be deleted.
    engine::Object* attach(std::unique_ptr<engine::Object> o) {
        return engine::Object::attach(std::move(o), f.ui().PAGE_TRANS.get());
    }

    // These steps use up part of the guard's second too, so the waits in the guard tests keep
    // clear of a full second on both sides.
    void turn(int width, int height) {
        f.app.setScreenSize(width, height);
        f.app.step(3);
    }

    screens_testing::PageManagerFixture f;
};

// On a stretched rect the offsets are distances from the parent's corners, so an inset is positive
// at the lower left and negative at the upper right: {60, 60} with {-60, -140} means 60 at the
// left, bottom and right, and 140 at the top.
void expectOffsets(const engine::RectTransform& rect, Vec2 lowerLeft, Vec2 upperRight) {
    EXPECT_EQ(rect.offsetMin(), lowerLeft);
    EXPECT_EQ(rect.offsetMax(), upperRight);
}

struct ChildCase {
    Screen screen;
    int type;
    bool sideZero;
    Vec2 lowerLeft, upperRight;
};

// GoogleTest finds this through the parameter's namespace and prints a failing case with it, so it
// has to stay in the same namespace as the struct.
void PrintTo(const ChildCase& c, std::ostream* os) {
    *os << c.screen.width << "x" << c.screen.height << " type " << c.type
        << (c.sideZero ? " without side inset" : "");
}

class ChildInsets : public ::testing::TestWithParam<ChildCase> {};

// With type 0 the inset of 140 sits at the top in portrait and at the left in landscape. Type 1
// drops the bottom inset in portrait and the right one in landscape; type 2 has no top inset in
// portrait and keeps 15 at the right in landscape.
TEST_P(ChildInsets, FollowTheMarginsAndTheOrientation) {
    const ChildCase c = GetParam();
    MainScreen m(c.screen);
    auto tree = MainScreen::filling("content");
    auto* child = tree->addComponent<Format_Child>();
    child->Type = c.type;
    child->ifSideDistanceZero = c.sideZero;
    child->RTrans = &engine::RectTransform::of(*tree);
    engine::Object* o = m.attach(std::move(tree));
    m.f.app.step(2);
    expectOffsets(engine::RectTransform::of(*o), c.lowerLeft, c.upperRight);
}

// A long phone with a cut-out: side 60, top 140, bottom 60.
INSTANTIATE_TEST_SUITE_P(
    LongPhone, ChildInsets,
    ::testing::Values(ChildCase{LongPhonePortrait, 0, false, {60, 60}, {-60, -140}},
                      ChildCase{LongPhoneLandscape, 0, false, {140, 60}, {-60, -60}},
                      ChildCase{LongPhonePortrait, 1, false, {60, 0}, {-60, -140}},
                      ChildCase{LongPhoneLandscape, 1, false, {140, 60}, {0, -60}},
                      ChildCase{LongPhonePortrait, 2, true, {0, 60}, {0, 0}},
                      ChildCase{LongPhoneLandscape, 2, false, {0, 60}, {-15, -60}}));

struct ParentCase {
    Screen screen;
    int type;
    Vec2 lowerLeft, upperRight;
};

void PrintTo(const ParentCase& c, std::ostream* os) {
    *os << c.screen.width << "x" << c.screen.height << " type " << c.type;
}

class ParentPanels : public ::testing::TestWithParam<ParentCase> {};

// In portrait the panel keeps 2436 - 1015 = 1421 of the height, 7 twelfths; in landscape 2436 -
// 1421 = 1015 of the width, 5 twelfths. Type 1 gives way at the bottom or the right, type 2 at the
// top or the left, and type 0 fills the layer despite its ratio.
TEST_P(ParentPanels, TakeTheirTwelfthsOfTheLongSide) {
    const ParentCase c = GetParam();
    MainScreen m(c.screen);
    auto tree = MainScreen::filling("panel");
    auto* parent = tree->addComponent<Format_Parent>();
    parent->Type = c.type;
    parent->RTrans = &engine::RectTransform::of(*tree);
    parent->Ratio = {3, 3};  // the resource's pair, replaced by the phone's
    parent->Ratio_iPhoneTall = {7, 5};
    engine::Object* o = m.attach(std::move(tree));
    m.f.app.step(2);
    // The long side in canvas units, not pixels: it is 2436 in both orientations although the
    // screen is 1920 pixels long.
    EXPECT_FLOAT_EQ(parent->theSize, 2436);
    expectOffsets(engine::RectTransform::of(*o), c.lowerLeft, c.upperRight);
}

// 2436 × 5 ÷ 12 = 1015 and 2436 × 7 ÷ 12 = 1421.
INSTANTIATE_TEST_SUITE_P(Phone, ParentPanels,
                         ::testing::Values(ParentCase{PhonePortrait, 1, {0, 1015}, {0, 0}},
                                           ParentCase{PhoneLandscape, 1, {0, 0}, {-1421, 0}},
                                           ParentCase{PhonePortrait, 2, {0, 0}, {0, -1015}},
                                           ParentCase{PhoneLandscape, 2, {1421, 0}, {0, 0}},
                                           ParentCase{PhoneLandscape, 0, {0, 0}, {0, 0}}));

TEST(FormatGuard, ASecondTurnWithinASecondIsLaidOutWhenTheGuardComesUp) {
    MainScreen m(LongPhonePortrait);
    auto tree = MainScreen::filling("content");
    // Type keeps its default here, and the insets expected below equal those of type 0 in the
    // table above.
    tree->addComponent<Format_Child>()->RTrans = &engine::RectTransform::of(*tree);
    engine::Object* o = m.attach(std::move(tree));
    m.f.app.step(2);
    const auto& rect = engine::RectTransform::of(*o);
    expectOffsets(rect, {60, 60}, {-60, -140});

    m.turn(2400, 1080);
    expectOffsets(rect, {140, 60}, {-60, -60});
    m.f.app.advance(0.4);
    m.turn(1080, 2400);
    // About 0.7 s have passed since the first turn, so the guard still holds back the second; the
    // next 0.4 s bring the total past one second.
    m.f.app.advance(0.3);
    expectOffsets(rect, {140, 60}, {-60, -60});  // still laid out for the first turn
    m.f.app.advance(0.4);
    expectOffsets(rect, {60, 60}, {-60, -140});  // the window's last shape, once the second is up

    // The delayed layout starts a wait of its own, so more than a second has to pass before a turn
    // can be laid out at once again.
    m.f.app.advance(1.1);
    m.turn(2400, 1000);  // a later turn is laid out at once
    expectOffsets(rect, {140, 60}, {-60, -60});
}

TEST(FormatGuard, TheToolBarEndsInItsLastShapeAfterABurstOfChanges) {
    MainScreen m(LongPhonePortrait);
    auto tree = MainScreen::filling("ToolBar");
    tree->addComponent<Format_TopToolScript>()->RTrans = &engine::RectTransform::of(*tree);
    engine::Object* o = m.attach(std::move(tree));
    // A single step is enough for the bar's first layout, and that layout does not delay the turn
    // that follows.
    m.f.app.step();
    const auto& rect = engine::RectTransform::of(*o);
    expectOffsets(rect, {0, 0}, {0, -140});  // at once, under the cut-out

    m.turn(2400, 1080);
    expectOffsets(rect, {140, 0}, {-60, -60});  // beside it
    m.f.app.advance(0.3);
    m.turn(1080, 2400);
    expectOffsets(rect, {140, 0}, {-60, -60});
    // With the 0.3 s before the second turn this makes 1.1 s since the first one, just past the
    // guard.
    m.f.app.advance(0.8);
    expectOffsets(rect, {0, 0}, {0, -140});  // the bar's last shape, once the second is up
    m.f.app.advance(1.1);
    m.turn(2400, 1000);
    expectOffsets(rect, {140, 0}, {-60, -60});
}

// The pairs hold the portrait value first and the landscape value second: Show {1, 0} is visible
// in portrait and hidden in landscape, and a width pair of {300, 500} gives 300, then 500.
TEST(FormatItems, AWindowShowsAndSizesItsItemsByTheOrientation) {
    MainScreen m(PhonePortrait);
    auto window = MainScreen::filling("window");
    window->addComponent<Format_Window>();
    engine::Object* shown = m.attach(std::move(window));
    auto tree = engine::Object::createDetached("item");
    // The reference is still good after the tree is moved into attach(), since the move changes
    // the owner and not the object's address.
    auto& rect = engine::RectTransform::of(*tree);
    auto* item = tree->addComponent<Format_Item>();
    item->RTrans = &rect;
    item->isShow = true;
    item->Show = {1, 0};
    item->isChangeWidth = true;
    item->theWidth = {100, 100};
    item->theWidth_iPhoneTall = {300, 500};
    item->isChangeLocationX = true;
    item->LocationX = {7, 7};  // the resource's pair, replaced by the phone's
    item->LocationX_iPhoneTall = {-40, 40};
    auto* grid = tree->addComponent<engine::GridLayoutGroup>();
    item->isChangeLayoutGroup = true;
    item->GL = grid;
    // Each axis has its own pair, so a spacing mixes the two: portrait takes the first of each,
    // {10, 20}, and landscape the second of each, {30, 40}.
    item->GridLayoutGroupSpacingX_iPhoneTall = {10, 30};
    item->GridLayoutGroupSpacingY_iPhoneTall = {20, 40};
    auto* text = tree->addComponent<engine::Label>();
    item->isChangeTextColor = true;
    item->theText = text;
    item->text_color_vertical = {1, 0, 0, 1};
    item->text_color_horizontal = {0, 0, 1, 1};
    engine::Object* o = engine::Object::attach(std::move(tree), shown);
    m.f.app.advance(0.1);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(rect.rect().width, 300);
    EXPECT_FLOAT_EQ(o->localPosition().x, -40);
    EXPECT_EQ(grid->spacing, (Vec2{10, 20}));
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));

    m.turn(1920, 1080);
    EXPECT_FALSE(o->activeSelf()) << "shown in portrait only";
    // The item is inactive by now and still has its landscape values, so hiding it must not keep
    // the window from laying it out.
    EXPECT_FLOAT_EQ(rect.rect().width, 500);
    EXPECT_FLOAT_EQ(o->localPosition().x, 40);
    EXPECT_EQ(grid->spacing, (Vec2{30, 40}));
    EXPECT_EQ(text->color(), (engine::Color{0, 0, 1, 1}));
}

}  // namespace
