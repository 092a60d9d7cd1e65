// The looping decorations: the pulse and the fade with their doubled first step, the spin, the
// drift and the blinking eye, and what switching them off and on does.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "screens/Ani_Blink.hpp"
#include "screens/Ani_Propeller.hpp"
#include "screens/Ani_moveLoop.hpp"
#include "screens/ani_Alpha.hpp"
#include "screens/ani_Scale.hpp"
#include "screens/ani_rotate.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Object;
using screens_testing::ScreenFixture;
using screens_testing::turningPoints;

namespace {

constexpr float Near = 0.01f;

// Runs to the given seconds since the start of the test.
void runTo(ScreenFixture& f, double& now, double at) {
    f.app.advance(at - now);
    now = at;
}

// --- ani_Scale ---------------------------------------------------------------------------------

ani_Scale* pulse(Object* o, float startDelay) {
    // Step 0 goes to 1.1 and step 1 back to 1.0, half a second each. With no delay the size
    // reaches 1.1 at 0.5 s, stays there until 1 s because the first step is run twice, and is back
    // at 1.0 at 1.5 s.
    auto* s = o->addComponent<ani_Scale>();
    s->trans = o;
    s->scale = {1.1f, 1.0f};
    s->time = {0.5f, 0.5f};
    s->time_startdelay = startDelay;
    return s;
}

TEST(DecorPulse, GrowsThenHoldsTheFirstSizeThenAlternates) {
    ScreenFixture f;
    auto tree = Object::createDetached("pulse");
    pulse(tree.get(), 0);
    Object* o = Object::attach(std::move(tree), nullptr);
    // Each check sits a little past a step's end, clear of the frame on which a step starts.
    struct Check {
        double at;
        float size;
    };
    double now = 0;
    // 1.25 s is halfway through the first shrink, hence 1.05; the check at 0.95 s would already
    // see a smaller size if the first step were not doubled.
    for (const Check& c : std::vector<Check>{{0.55, 1.1f}, {0.95, 1.1f}, {1.25, 1.05f}}) {
        runTo(f, now, c.at);
        EXPECT_NEAR(o->localScale().x, c.size, 0.02f) << "at " << c.at;
    }
    // Sampling goes on from 1.25 s to 3.45 s, which takes in the step ends at 1.5, 2, 2.5 and 3 s
    // and stops short of the one at 3.5 s.
    const auto points = turningPoints(f.sample(2.2, [&] { return o->localScale().x; }));
    const std::vector<float> expected{1.0f, 1.1f, 1.0f, 1.1f};
    ASSERT_GE(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i], expected[i], Near) << i;
    }
}

TEST(DecorPulse, SwitchedOffItRestsAtNormalSizeAndRestartsFromTheFirstStepAfterTheDelay) {
    ScreenFixture f;
    auto tree = Object::createDetached("pulse");
    auto* s = pulse(tree.get(), 0.4f);
    Object* o = Object::attach(std::move(tree), nullptr);
    f.app.advance(0.65);  // a quarter of the way into the first growth
    ASSERT_GT(o->localScale().x, 1.01f);
    s->setEnabled(false);
    EXPECT_FLOAT_EQ(o->localScale().x, 1);
    f.app.advance(1);
    EXPECT_FLOAT_EQ(o->localScale().x, 1);

    s->setEnabled(true);
    f.app.advance(0.35);
    EXPECT_FLOAT_EQ(o->localScale().x, 1) << "still waiting the start delay";
    // 0.95 s after the switch-on: the delay of 0.4 s and the first step of 0.5 s end at 0.9 s. The
    // hold then lasts until about 1.4 s, where the last check is made.
    f.app.advance(0.6);
    EXPECT_NEAR(o->localScale().x, 1.1f, Near) << "step 0 again, from normal size";
    f.app.advance(0.45);
    EXPECT_NEAR(o->localScale().x, 1.1f, Near) << "and held";
}

// --- ani_Alpha ---------------------------------------------------------------------------------

TEST(DecorFade, FadesTheSpriteThroughItsAlphasWithTheFirstHeld) {
    ScreenFixture f;
    auto tree = Object::createDetached("fade");
    auto* sprite = tree->addComponent<engine::SpriteRenderer>();
    auto* a = tree->addComponent<ani_Alpha>();
    a->SP = sprite;
    a->alpha = {0.2f, 1.0f};
    a->time = {0.5f, 0.5f};
    Object::attach(std::move(tree), nullptr);
    // The alpha falls to 0.2 by 0.5 s, is held until 1 s, rises by 1.5 s and falls again by 2 s.
    // The held stretch counts as one turning point.
    const auto points = turningPoints(f.sample(2.6, [&] { return sprite->alpha(); }));
    ASSERT_GE(points.size(), 3u);
    EXPECT_NEAR(points[0], 0.2f, Near);
    EXPECT_NEAR(points[1], 1.0f, Near);
    EXPECT_NEAR(points[2], 0.2f, Near);
}

TEST(DecorFade, ASwitchOffDuringTheStartDelayLeavesNoSecondRun) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("fade", {0, 0, 100, 100});
    auto* image = tree->addComponent<engine::Image>();
    auto* a = tree->addComponent<ani_Alpha>();
    a->IMG = image;
    a->alpha = {0.0f, 1.0f};
    a->time = {0.5f, 0.5f};
    a->time_startdelay = 1;
    f.attach(std::move(tree));
    f.app.advance(0.5);
    a->setEnabled(false);
    f.app.advance(0.1);
    a->setEnabled(true);
    // The first delay would have ended at 1 s; the new one ends at 1.6 s.
    f.app.advance(0.8);
    // This is at 1.4 s. A run left over from the first delay would have been fading since 1 s, so
    // an alpha still at 1 shows that it was dropped with the switch-off.
    EXPECT_FLOAT_EQ(image->color().a, 1);
    f.app.advance(0.6);
    EXPECT_LT(image->color().a, 1);
}

// --- ani_rotate --------------------------------------------------------------------------------

TEST(DecorSpin, TurnsClockwiseOnceATimeAndHoldsWhilePaused) {
    ScreenFixture f;
    Object* wheel = Object::create("wheel");
    wheel->setLocalRotationZ(30);
    auto* r = wheel->addComponent<ani_rotate>();
    r->trans = wheel;
    r->time = 2;
    // The wheel is already live, so its fields were set after the component was added. Switching
    // it off and on starts the spin with those values.
    r->setEnabled(false);
    r->setEnabled(true);
    f.app.advance(1);
    // A turn takes 2 s, so 1 s is 180 degrees, and clockwise counts down from the starting 30. A
    // frame is 3 degrees, which the tolerance of 4 covers.
    EXPECT_NEAR(wheel->localRotationZ(), 30 - 180, 4);
    r->Pause();
    f.app.advance(1);
    EXPECT_NEAR(wheel->localRotationZ(), 30 - 180, 4);
    r->Resume();
    f.app.advance(2);
    // Three seconds of running make 540 degrees: the paused second adds nothing, and the angle is
    // read without wrapping at 360.
    EXPECT_NEAR(wheel->localRotationZ(), 30 - 540, 8) << "on into the second turn";
    r->setEnabled(false);
    const float stopped = wheel->localRotationZ();
    f.app.advance(0.5);
    EXPECT_FLOAT_EQ(wheel->localRotationZ(), stopped);
}

// --- Ani_moveLoop ------------------------------------------------------------------------------

class DecorDrift : public ::testing::TestWithParam<bool> {};

// The parameter is isRepeat. Each crossing takes 1 s after the 0.5 s delay, so the turns are due
// at 1.5, 2.5 and 3.5 s; the two settings differ from the third crossing on.
TEST_P(DecorDrift, BackAndForthStartsAtTheFarEndAndReturnsEachTime) {
    const bool repeat = GetParam();
    ScreenFixture f;
    auto tree = Object::createDetached("cloud");
    auto* m = tree->addComponent<Ani_moveLoop>();
    m->isMoveX = true;
    m->theX = 50;
    m->time = 1;
    m->startdelay_time = 0.5f;
    m->isRepeat = repeat;
    m->isBackAndForth = true;
    Object* o = Object::attach(std::move(tree), nullptr);
    EXPECT_FLOAT_EQ(o->localPosition().x, 50);
    f.app.advance(0.45);
    EXPECT_FLOAT_EQ(o->localPosition().x, 50);
    f.app.advance(1.1);  // 1.55 s: at the near end
    EXPECT_NEAR(o->localPosition().x, -50, 1);
    f.app.advance(1);  // 2.55 s: back
    EXPECT_NEAR(o->localPosition().x, 50, 1);
    f.app.advance(1.05);  // 3.6 s: out again, or resting
    EXPECT_NEAR(o->localPosition().x, repeat ? -50 : 50, 2);
    EXPECT_FLOAT_EQ(o->localPosition().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Repeat, DecorDrift, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Repeating" : "Once"; });

TEST(DecorDrift, OneWayJumpsBackToZeroBeforeEachRun) {
    ScreenFixture f;
    auto tree = Object::createDetached("leaf");
    // Both coordinates start off zero to tell them apart: y, the moved one, is set to 0 at once,
    // while x must keep its 7.
    tree->setLocalPosition({7, 9, 0});
    auto* m = tree->addComponent<Ani_moveLoop>();
    m->isMoveY = true;
    m->theY = 30;
    m->time = 1;
    Object* o = Object::attach(std::move(tree), nullptr);
    EXPECT_FLOAT_EQ(o->localPosition().y, 0);
    const auto points = turningPoints(f.sample(2.5, [&] { return o->localPosition().y; }));
    ASSERT_GE(points.size(), 2u);
    EXPECT_NEAR(points[0], 30, 1) << "a run ends at c";
    EXPECT_NEAR(points[1], 0, 1) << "and the next begins at 0";
    EXPECT_FLOAT_EQ(o->localPosition().x, 7);

    m->setEnabled(false);
    const float stopped = o->localPosition().y;
    f.app.advance(0.5);
    EXPECT_FLOAT_EQ(o->localPosition().y, stopped);
}

// --- Ani_Blink ---------------------------------------------------------------------------------

TEST(DecorBlink, BlinksTwiceAtEachCycleWhileTheEyeballKeepsItsHeight) {
    ScreenFixture f;
    auto tree = Object::createDetached("eye");
    Object* eyeball = Object::create("eyeball", tree.get());
    auto* b = tree->addComponent<Ani_Blink>();
    b->trans = tree.get();
    // The eyeball is a child and takes on the eye's scale, so its own height has to change against
    // the eye's for it to look unsquashed.
    b->eyeballTrans = eyeball;
    b->blink_time = 0.1f;
    b->blink_spacetime = 1;
    Object* eye = Object::attach(std::move(tree), nullptr);
    std::vector<float> ballAtClose;
    const auto heights = f.sample(1.9, [&] {
        // Reads the ball in the same frame in which the eye is shut; the small margin allows for
        // rounding in the eye's height.
        if (eye->localScale().y < Ani_Blink::ClosedHeight + 1e-4f) {
            ballAtClose.push_back(eyeball->localScale().y);
        }
        return eye->localScale().y;
    });
    // Two blinks in the first second, two more after the next cycle began.
    const auto points = turningPoints(heights);
    // Two cycles of two blinks, each a closing to 0.05 and an opening to 1, make eight turns. The
    // count is compared exactly, so a third blink in a cycle fails too.
    const std::vector<float> expected{0.05f, 1, 0.05f, 1, 0.05f, 1, 0.05f, 1};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i], expected[i], Near) << i;
    }
    // The loop below would pass on an empty list, so at least one shut frame has to have been
    // caught.
    ASSERT_FALSE(ballAtClose.empty());
    for (float h : ballAtClose) {
        EXPECT_NEAR(h, Ani_Blink::EyeballClosedHeight, Near);
    }
    EXPECT_FLOAT_EQ(eye->localScale().x, 1);
}

}  // namespace

namespace {

// --- Ani_Propeller -----------------------------------------------------------------------------

TEST(DecorPropeller, FlapsBetweenItsWidthsUntilDestroyed) {
    ScreenFixture f;
    auto tree = Object::createDetached("plane");
    Object* blade = Object::create("blade", tree.get());
    auto* p = tree->addComponent<Ani_Propeller>();
    p->trans = blade;
    p->scale_min = 0.3f;
    p->scale_max = 0.9f;
    p->time = 0.2f;
    Object::attach(std::move(tree), nullptr);
    const auto points = turningPoints(f.sample(0.9, [&] { return blade->localScale().x; }));
    ASSERT_GE(points.size(), 3u);
    EXPECT_NEAR(points[0], 0.3f, Near);
    EXPECT_NEAR(points[1], 0.9f, Near);
    EXPECT_NEAR(points[2], 0.3f, Near);
    EXPECT_FLOAT_EQ(blade->localScale().y, 1);

    // Just the component goes; the blade and its parent stay, so the width can still be read
    // afterwards. The frame that follows lets the destruction take effect.
    engine::Component::destroy(p);
    f.app.step();
    const float stopped = blade->localScale().x;
    f.app.advance(0.3);
    EXPECT_FLOAT_EQ(blade->localScale().x, stopped);
}

}  // namespace
