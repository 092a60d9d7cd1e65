// A window dragged from tall to wide and back: the main canvas takes the reference size of the
// orientation it is in, and lists of word rows keep to a reading width in a wide window.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/WordParts.hpp"
#include "tests/screens/PageManagerFixture.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

struct TurnCase {
    int width, height;
    engine::Vec2 reference;
    float match, larger;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class CanvasTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(CanvasTurns, TakeTheReferenceOfTheOrientationAsAStartInItWould) {
    const TurnCase c = GetParam();
    screens_testing::PageManagerFixture f;  // a long phone's shape, tall
    f.startMainScreen();
    const engine::Canvas& canvas = *f.ui().CANVAS;
    const engine::Vec2 tall = canvas.referenceResolution();

    f.app.setScreenSize(c.width, c.height);
    f.app.step();
    EXPECT_EQ(canvas.referenceResolution(), c.reference);
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight(), c.match);
    EXPECT_FLOAT_EQ(f.ui().TheLargerSize, c.larger);
    EXPECT_FLOAT_EQ(ObjectInSceenInfo::ScreenWidth, c.reference.x);

    f.app.setScreenSize(1080, 2340);
    f.app.step();
    EXPECT_EQ(canvas.referenceResolution(), tall) << "back to tall";
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight(), 1);
    EXPECT_FLOAT_EQ(f.ui().TheLargerSize, 2436);
}

// The class stays the one of the start: a long phone's wide reference whatever the window's shape.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasTurns,
                         ::testing::Values(TurnCase{1200, 600, {3045, 1125}, 0, 3045},
                                           TurnCase{1270, 960, {3045, 1125}, 0, 3045},
                                           TurnCase{1000, 1400, {1125, 2436}, 1, 2436}));

struct WidthCase {
    float room, listWidth;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.room << " wide";
}

class WordRowsWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WordRowsWidth, KeepToAReadingWidthCentred) {
    const WidthCase c = GetParam();
    testing_support::HeadlessApp app;
    auto tree = engine::Object::createDetached("area");
    auto& area = engine::RectTransform::of(*tree);
    area.setSizeDelta({1000, 2000});
    engine::Object* parent = engine::Object::attach(std::move(tree), nullptr);
    word_parts::wordRows(parent, 100, 50);
    const auto& list = engine::RectTransform::of(*parent->findChild("List"));

    area.setSizeDelta({c.room, 2000});
    EXPECT_FLOAT_EQ(list.rect().width, c.listWidth);
    EXPECT_FLOAT_EQ(list.rect().height, 1850) << "the top and bottom stay";
    EXPECT_FLOAT_EQ(list.anchoredPosition().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WordRowsWidth,
                         ::testing::Values(WidthCase{854, 854}, WidthCase{1827, 1827},
                                           WidthCase{3045, 1827}, WidthCase{2436, 1827}));

}  // namespace
