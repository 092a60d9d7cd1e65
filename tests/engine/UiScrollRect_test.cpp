// The scroll view: dragging, coasting, the elastic and clamped edges, and the normalised position.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

using namespace engine;

namespace {

/// A 400 x 400 view at (100, 100) on a canvas of one unit a pixel, scrolling a 1200-high content
/// that starts with its top at the view's top: the content's y runs from 0 (top shown) to 800
/// (bottom shown).
struct ScrollScene {
    testing_support::HeadlessApp app;
    // Takes the app's address, so it must stay declared after `app`.
    testing_support::Pointer pointer{&app};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;

    explicit ScrollScene(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic,
                         float contentHeight = 1200) {
        app.setScreenSize(1080, 1920);
        Object* canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1080, 1920});
        Object* view = Object::create("view", canvas);
        auto& viewRect = RectTransform::of(*view);
        viewRect.setAnchors({0, 0}, {0, 0});
        viewRect.setPivot({0, 0});
        viewRect.setSizeDelta({400, 400});
        viewRect.setAnchoredPosition({100, 100});
        view->addComponent<Image>();
        Object* list = Object::create("content", view);
        content = &RectTransform::of(*list);
        // Stretched across the view's width and hung from its top edge, with the pivot on the
        // content's own top: the anchored y is then the distance by which the content has moved
        // up.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, contentHeight});
        content->setAnchoredPosition({0, 0});
        list->addComponent<Image>();
        scroll = view->addComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
        // The callback keeps this scene's address, so a scene must stay where it was constructed.
        scroll->onValueChanged.add([this](Vec2 p) { changes.push_back(p); });
        // The first frame reports the starting position to the listener. Clearing the list
        // afterwards leaves the tests with the reports they cause themselves.
        app.step();
        changes.clear();
    }

    float y() const { return content->anchoredPosition().y; }

    /// Runs frames until the content stops moving (at most ten seconds); the frames it took.
    int settle() {
        for (int frame = 0; frame < 600; ++frame) {
            const float before = y();
            app.step();
            // Both conditions are needed, since a content can stand still for a frame while it
            // still has speed. The comparison is exact, so the motion has to end properly and not
            // just fade; otherwise the loop runs out and gives -1, which callers check for.
            if (y() == before && scroll->velocity() == Vec2{}) {
                return frame;
            }
        }
        return -1;
    }
};

TEST(ScrollRect, TheContentFollowsTheFingerOnceTheDragHasBegun) {
    ScrollScene s;
    // Without inertia the release leaves the content where the finger had it.
    s.scroll->inertia = false;
    s.pointer.dragWithoutRelease({300, 200}, {300, 400}, 10);
    // The first step of 20 crossed the drag threshold and began the drag; the rest moved it.
    EXPECT_FLOAT_EQ(s.y(), 180);
    EXPECT_TRUE(s.scroll->isDragging());
    s.pointer.release();
    EXPECT_FALSE(s.scroll->isDragging());
    s.app.step(5);
    EXPECT_FLOAT_EQ(s.y(), 180) << "no coasting without inertia";
}

TEST(ScrollRect, PulledPastTheTopItStretchesLessThanTheFingerAndSpringsBack) {
    ScrollScene s;
    s.pointer.dragWithoutRelease({300, 300}, {300, 0}, 10);
    // The finger makes ten steps of 30, the first of which goes into starting the drag. That
    // leaves 270, of which the elastic edge passes on less than half.
    const float pulled = s.y();
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -135) << "less than half the 270 the finger moved";
    // The spring must not work against a finger that is still down, hence the exact comparison
    // after 30 frames.
    s.app.step(30);
    EXPECT_EQ(s.y(), pulled) << "held, it stays pulled";
    s.pointer.release();
    s.app.step();
    EXPECT_GT(s.y(), pulled) << "the spring starts at once";
    EXPECT_GE(s.settle(), 0);
    EXPECT_NEAR(s.y(), 0, 0.01);
    // Exactly zero, not merely small: the spring has to finish, or the content would go on being
    // moved.
    EXPECT_EQ(s.scroll->velocity(), (Vec2{}));
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST(ScrollRect, AGentleFlingCoastsAndComesToRestInsideTheRange) {
    ScrollScene s;
    s.pointer.drag({300, 200}, {300, 300}, 10);
    const float released = s.y();
    s.app.step();
    EXPECT_GT(s.y(), released) << "it coasts on";
    EXPECT_GT(s.scroll->velocity().y, 0);
    // Asserted, because the resting place read next means nothing if the content is still moving.
    ASSERT_GE(s.settle(), 0);
    const float rest = s.y();
    EXPECT_GT(rest, released + 50);
    EXPECT_LT(rest, 800);
    s.app.step(30);
    EXPECT_EQ(s.y(), rest) << "and stays";
}

TEST(ScrollRect, AFastFlingPastTheEndSettlesAtTheEnd) {
    ScrollScene s;
    // Steps of more than 120 pixels build up enough speed to pass the end, from where the elastic
    // edge brings the content back to 800.
    s.pointer.drag({300, 110}, {300, 490}, 3);
    ASSERT_GE(s.settle(), 0);
    EXPECT_NEAR(s.y(), 800, 0.01);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST(ScrollRect, ClampedItNeverLeavesTheRange) {
    ScrollScene s(ScrollRect::MovementType::Clamped);
    s.pointer.dragWithoutRelease({300, 300}, {300, 0}, 10);
    // Clamping holds during the drag as well, before the finger is lifted.
    EXPECT_FLOAT_EQ(s.y(), 0);
    s.pointer.release();
    s.pointer.drag({300, 110}, {300, 490}, 3);
    // The highest value is tracked over the frames because the final position alone would not show
    // a brief overshoot.
    float highest = s.y();
    for (int frame = 0; frame < 300; ++frame) {
        s.app.step();
        highest = std::max(highest, s.y());
    }
    EXPECT_FLOAT_EQ(highest, 800);
    EXPECT_FLOAT_EQ(s.y(), 800);
    EXPECT_EQ(s.scroll->velocity(), (Vec2{}));
}

TEST(ScrollRect, UnrestrictedItStaysWhereItWasPulled) {
    ScrollScene s(ScrollRect::MovementType::Unrestricted);
    s.scroll->inertia = false;
    s.pointer.drag({300, 300}, {300, 0}, 10);
    s.app.step(60);
    // The full 270 after the step that starts the drag: no resistance past the edge, and no spring
    // in the 60 frames since.
    EXPECT_FLOAT_EQ(s.y(), -270);
}

TEST(ScrollRect, StopMovementEndsTheCoasting) {
    ScrollScene s;
    s.pointer.drag({300, 200}, {300, 300}, 10);
    // One frame of coasting comes first, so there is motion to stop.
    s.app.step();
    s.scroll->stopMovement();
    const float stopped = s.y();
    s.app.step(10);
    EXPECT_EQ(s.y(), stopped);
}

TEST(ScrollRect, ADisabledAxisDoesNotMoveButTheDragIsStillTheScrollViews) {
    ScrollScene s;
    // The scene has already switched the horizontal axis off, so now neither can move. With no
    // change of position, the listener is not called either.
    s.scroll->vertical = false;
    s.pointer.drag({300, 200}, {300, 400}, 10);
    s.app.step(10);
    EXPECT_FLOAT_EQ(s.y(), 0);
    EXPECT_TRUE(s.changes.empty());
}

struct NormalizedCase {
    const char* name;
    float set;
    float contentY;
};

void PrintTo(const NormalizedCase& c, std::ostream* out) {
    *out << c.name;
}

class ScrollRectNormalized : public ::testing::TestWithParam<NormalizedCase> {};

TEST_P(ScrollRectNormalized, MapsTheRangeFromTheBottomUp) {
    const NormalizedCase& c = GetParam();
    ScrollScene s;
    // Takes effect in the call itself; no frame runs before the content's place is read.
    s.scroll->setVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(s.y(), c.contentY, 1e-3);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), c.set, 1e-5);
}

// The content's y is (1 - value) x 800, where 800 is the content's 1200 less the view's 400. A
// quarter gives 600, and 1.5 gives -400 because the setter does not limit its input.
INSTANTIATE_TEST_SUITE_P(
    Positions, ScrollRectNormalized,
    ::testing::Values(NormalizedCase{"top", 1, 0}, NormalizedCase{"bottom", 0, 800},
                      NormalizedCase{"a quarter up", 0.25f, 600},
                      NormalizedCase{"past the top, not clamped", 1.5f, -400}));

TEST(ScrollRect, SettingThePositionWorksWhereTheFingerMayNotAndStopsTheCoasting) {
    ScrollScene s;
    s.pointer.drag({300, 200}, {300, 300}, 10);
    // Turning the axis off restrains the finger, not the setter below, which also clears the speed
    // left over from the drag.
    s.scroll->vertical = false;  // as while a list plays itself
    s.scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(s.y(), 800, 1e-3);
    EXPECT_EQ(s.scroll->velocity().y, 0);
}

TEST(ScrollRect, AContentShorterThanTheViewRestsAtItsPivotsEdge) {
    ScrollScene s(ScrollRect::MovementType::Elastic, 300);
    // With 300 of content in a view of 400 there is no range to divide by, and the position reads
    // 0.
    EXPECT_EQ(s.scroll->verticalNormalizedPosition(), 0);
    s.pointer.drag({300, 300}, {300, 100}, 10);
    ASSERT_GE(s.settle(), 0);
    // The content's pivot is at its top, so it returns to the top edge and not to the bottom one.
    EXPECT_NEAR(s.y(), 0, 0.01) << "back with its top at the view's top";
}

TEST(ScrollRect, ValueChangedRunsWhileItMovesAndNotWhileItRests) {
    ScrollScene s;
    s.app.step(5);
    EXPECT_TRUE(s.changes.empty());
    s.pointer.drag({300, 200}, {300, 300}, 10);
    // Asserted, since `back()` on an empty vector further down would be undefined.
    ASSERT_FALSE(s.changes.empty());
    s.settle();
    // The final report must carry the resting position, and ten more frames at rest must add
    // nothing to the count.
    const size_t count = s.changes.size();
    EXPECT_NEAR(s.changes.back().y, s.scroll->verticalNormalizedPosition(), 1e-5);
    s.app.step(10);
    EXPECT_EQ(s.changes.size(), count);
}

// Builds its own objects because `ScrollScene` discards the very report that is counted here. The
// listener is added before the first frame; that frame calls it though nothing has moved, and the
// next two do not.
TEST(ScrollRect, TheFirstFrameReportsThePosition) {
    testing_support::HeadlessApp app;
    Object* canvas = Object::create("canvas");
    canvas->addComponent<Canvas>();
    Object* view = Object::create("view", canvas);
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->content = &RectTransform::of(*Object::create("content", view));
    int calls = 0;
    scroll->onValueChanged.add([&](Vec2) { ++calls; });
    app.step(3);
    EXPECT_EQ(calls, 1);
}

TEST(ScrollRect, TheWheelTurnedTowardsTheUserShowsWhatLiesBelow) {
    ScrollScene s;
    // One notch of -1 moves the content up by the sensitivity, from 0, and does so within the
    // call.
    EventSystem::current().scroll({300, 300}, {0, -1});
    EXPECT_FLOAT_EQ(s.y(), s.scroll->scrollSensitivity);
}

}  // namespace
