// Rectangles of UI elements: offsets, stretching with the parent, and moving to another parent.

#include <gtest/gtest.h>

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessApp.hpp"

using namespace engine;

namespace {

// Passing nullptr as parent makes an element without a parent, which the tests use for their
// outermost rectangles.
Object* panel(const char* name, Object* parent, Vec2 size) {
    Object* o = Object::create(name, parent);
    RectTransform::of(*o).setSize(size);
    return o;
}

TEST(RectTransform, StretchedChildFollowsItsParentAndKeepsItsOffsets) {
    testing_support::HeadlessApp app;
    Object* parent = panel("parent", nullptr, {400, 300});
    Object* child = panel("child", parent, {10, 10});
    auto& rect = RectTransform::of(*child);
    rect.stretchToParent();
    rect.setOffsetMin({10, 20});
    rect.setOffsetMax({-30, -40});
    // Each offset takes its share of the parent: 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240
    // high.
    EXPECT_EQ(rect.rect().width, 360);
    EXPECT_EQ(rect.rect().height, 240);
    int changes = 0;
    // Registered only after the offsets are set, so that their own size changes are not counted.
    // The parent's single resize must then give exactly one call.
    rect.addSizeChangedListener([&changes] { ++changes; });
    RectTransform::of(*parent).setSize({500, 300});
    EXPECT_EQ(rect.rect().width, 460);
    EXPECT_EQ(rect.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rect.offsetMax(), (Vec2{-30, -40}));
    EXPECT_EQ(changes, 1);
}

TEST(RectTransform, AMovedElementKeepsItsPlaceWhenItIsResizedLater) {
    testing_support::HeadlessApp app;
    Object* first = panel("first", nullptr, {200, 200});
    Object* second = panel("second", nullptr, {600, 400});
    Object* child = panel("child", first, {50, 50});
    auto& rect = RectTransform::of(*child);
    rect.setAnchors({0, 0}, {0, 0});
    rect.setAnchoredPosition({-100, -100});
    child->setParent(second);
    // Read after the move, because the test asks only that the later resize leaves this value
    // alone, whatever it is.
    const Vec2 after = rect.anchoredPosition();
    rect.setSizeDelta({80, 80});
    EXPECT_EQ(rect.anchoredPosition(), after);
}

}  // namespace

namespace {

TEST(RectTransform, AnElementScaledToNothingContainsNoPoint) {
    testing_support::HeadlessApp app;
    Object* parent = panel("parent", nullptr, {400, 300});
    Object* child = panel("child", parent, {100, 100});
    child->setLocalScale({0, 0, 1});
    EXPECT_FALSE(RectTransform::of(*child).containsWorldPoint({0, 0}));
    EXPECT_FALSE(RectTransform::of(*child).containsWorldPoint({1000, 1000}));
    // Here the child's own scale is back to one and only the parent is flat, in y alone. The check
    // has to take the parents' scales into account as well.
    parent->setLocalScale({1, 0, 1});
    child->setLocalScale({1, 1, 1});
    EXPECT_FALSE(RectTransform::of(*child).containsWorldPoint({0, 0}));
}

}  // namespace
