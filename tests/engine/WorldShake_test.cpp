// Camera shakes: overlapping shakes add up, fade out, and leave the object exactly where it
// would be without them, also while other tweens move it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/CameraShake.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::CameraShake;
using engine::Object;
using engine::Vec3;

namespace {

// Measures all three axes, so a stray z offset would count against the strength limits too.
float length(Vec3 v) {
    return std::hypot(v.x, v.y, v.z);
}

class WorldShakeTest : public ::testing::Test {
protected:
    testing_support::HeadlessApp app;
};

TEST_F(WorldShakeTest, OverlappingShakesAddUpAndEndExactlyAtRest) {
    const Vec3 rest{0.3f, -4, -10};
    Object* first = Object::create("first");
    Object* second = Object::create("second");
    Object* both = Object::create("both");
    for (Object* o : {first, second, both}) {
        o->setLocalPosition(rest);
    }
    // The same seed makes the same swings, so "both" carries the two shakes of the others.
    app.seed(7);
    // The order of the calls matters as much as the seed: the shakes draw from one random
    // sequence, so "both" must start its one-second shake first and its 0.6-second shake second,
    // just as the separate objects did.
    CameraShake::shake(first, 1.0, 0.5f, 20, 90, true);
    CameraShake::shake(second, 0.6, 0.3f, 50, 360, false);
    app.seed(7);
    CameraShake::shake(both, 1.0, 0.5f, 20, 90, true);
    CameraShake::shake(both, 0.6, 0.3f, 50, 360, false);

    float largest = 0;
    // Seventy frames at 60 a second are about 1.17 s, enough for the longer shake to end. After
    // roughly 0.6 s only the first shake is left, so the sum is also checked with one of the two
    // finished.
    for (int frame = 0; frame < 70; ++frame) {
        app.step();
        const Vec3 a = CameraShake::offset(first), b = CameraShake::offset(second);
        const Vec3 sum = CameraShake::offset(both);
        EXPECT_NEAR(sum.x, a.x + b.x, 1e-5);
        EXPECT_NEAR(sum.y, a.y + b.y, 1e-5);
        EXPECT_EQ(sum.z, 0);
        EXPECT_LE(length(a), 0.5f + 1e-5);
        EXPECT_LE(length(b), 0.3f + 1e-5);
        // The reported offset must be all that the shake adds to the position.
        const Vec3 shown = both->localPosition() - rest;
        EXPECT_NEAR(shown.x, sum.x, 1e-5);
        EXPECT_NEAR(shown.y, sum.y, 1e-5);
        largest = std::max(largest, length(sum));
    }
    // Without this the loop would also pass if nothing moved. The second shake alone cannot exceed
    // 0.3, so more than that needs the first one as well.
    EXPECT_GT(largest, 0.3f);
    for (Object* o : {first, second, both}) {
        // Compared exactly, because adding and removing offsets frame by frame could leave a small
        // rounding drift.
        EXPECT_EQ(o->localPosition(), rest) << o->name();
        EXPECT_EQ(CameraShake::offset(o), Vec3{});
    }
}

// The move takes 0.5 s and the shake 0.8 s, so the shake ends last. If it put back the position
// saved at its start, x would return to 0 instead of staying at 5.
TEST_F(WorldShakeTest, AMoveDuringAShakeEndsWhereItWouldWithoutIt) {
    Object* camera = Object::create("camera");
    camera->setLocalPosition({0, -4, -10});
    CameraShake::shake(camera, 0.8, 0.5f, 50, 90, true);
    engine::Tweens::moveX(camera, 5, 0.5);
    app.advance(0.3);
    // Makes sure the two really overlap at 0.3 s; otherwise the final position would prove
    // nothing.
    EXPECT_NE(CameraShake::offset(camera), Vec3{});

    app.advance(0.7);
    EXPECT_EQ(camera->localPosition(), (Vec3{5, -4, -10}));
}

TEST_F(WorldShakeTest, KillingTheObjectsTweensStopsItsShakeAtOnce) {
    Object* camera = Object::create("camera");
    camera->setLocalPosition({1, 2, -10});
    CameraShake::shake(camera, 2, 0.5f, 30, 90, false);
    app.advance(0.5);
    ASSERT_NE(camera->localPosition(), (Vec3{1, 2, -10}));

    // The shake has 1.5 s left here, so being back at rest after one frame can only come from the
    // kill.
    engine::Tweens::kill(camera, CameraShake::kTag);
    app.step();
    EXPECT_EQ(camera->localPosition(), (Vec3{1, 2, -10}));
}

struct FadeCase {
    const char* name;
    // Lets the test framework print the case by name in its messages instead of as raw bytes.
    friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
    bool fadeOut;
    float largestInTheLastFifth;  // a bound: at most for a fading shake, at least otherwise
};

class WorldShakeFadeTest : public WorldShakeTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(WorldShakeFadeTest, AFadingShakeDiesDownAndASteadyOneKeepsItsStrength) {
    const FadeCase c = GetParam();
    Object* camera = Object::create("camera");
    CameraShake::shake(camera, 1, 1, 10, 90, c.fadeOut);
    app.advance(0.8);
    float largest = 0;
    // Twelve frames at 60 a second cover the 0.2 s left of the one-second shake. The largest
    // offset is kept because a single frame may catch a swing near its middle.
    for (int frame = 0; frame < 12; ++frame) {
        app.step();
        largest = std::max(largest, length(CameraShake::offset(camera)));
    }
    if (c.fadeOut) {
        EXPECT_LE(largest, c.largestInTheLastFifth);
    } else {
        EXPECT_GE(largest, c.largestInTheLastFifth);
    }
}

// With strength 1 falling evenly to 0, a reach of 0.2 is left after 0.8 s, and the added 1e-4
// allows for rounding. The case names become part of the test names, so they must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fades, WorldShakeFadeTest,
                         // Fading, the last fifth starts at the reach of the eighth of ten swings.
                         ::testing::Values(FadeCase{"FadingOut", true, 0.2f + 1e-4f},
                                           FadeCase{"Steady", false, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
