// Animation in the battle world: frame timing with speeds, pausing by disabling, replays on
// re-show, the state animator's parameters and clips, and particle bursts.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Object.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/FrameAnimation.hpp"
#include "engine/world/ParticleBurst.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Animator;
using engine::FrameAnimation;
using engine::FrameClip;
using engine::Object;
using engine::ParticleBurst;
using engine::SpriteRenderer;

namespace {

// Checks frame animation, the state animator and particle bursts by running whole frames and
// reading back what is shown. A unit is built hidden with its sprite and frame player, the test
// adds clips or a burst, and activating the unit starts playback; after that the app's steps move
// time on. Clips built here name their pictures by index, such as "walk0" and "walk1", so the
// sprite's picture tells which frame is showing. The animator tests add a layer on top: an integer
// parameter selects a state, and the state selects the clip that the same frame player runs.
FrameClip clip(const std::string& name, int frames, float fps, bool loop = true) {
    FrameClip c{name, {}, fps, loop, 1};
    for (int i = 0; i < frames; ++i) {
        c.frames.push_back(name + std::to_string(i));
    }
    return c;
}

// An object built while hidden, so that showing it is its first enable.
class WorldAnimationTest : public ::testing::Test {
protected:
    WorldAnimationTest() {
        unit->setActive(false);
        sprite = unit->addComponent<SpriteRenderer>();
        frames = unit->addComponent<FrameAnimation>();
    }

    // Declared ahead of the unit, so the app exists before the first object is created and
    // outlives the fixture's other members.
    testing_support::HeadlessApp app;
    Object* unit = Object::create("unit");
    SpriteRenderer* sprite = nullptr;
    FrameAnimation* frames = nullptr;
};

// One timing setup and the frame it should reach. The time played is steps / frameRate, and the
// frame is that time multiplied by fps and by both speeds, cut to a whole number and wrapped at
// four.
struct TimingCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no spaces.
    const char* name;
    friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
    float fps, clipSpeed, playerSpeed;
    int frameRate, steps;
    int expectedFrame;  // of a four-frame looping clip
};

class FrameTimingTest : public WorldAnimationTest,
                        public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FrameTimingTest, ShowsTheFrameThatItsScaledTimeHasReached) {
    const TimingCase c = GetParam();
    app.setFrameRate(c.frameRate);
    FrameClip walk = clip("walk", 4, c.fps);
    // The helper gives every clip a speed of 1, so the row's own speed is put in before the clip
    // is handed over.
    walk.speed = c.clipSpeed;
    frames->addClip(walk);
    frames->speed = c.playerSpeed;
    unit->setActive(true);
    EXPECT_EQ(sprite->picture(), "walk0") << "the first frame shows on enable";

    app.step(c.steps);
    EXPECT_EQ(frames->frameIndex(), c.expectedFrame);
    EXPECT_EQ(sprite->picture(), "walk" + std::to_string(c.expectedFrame));
}

// Six steps at 60 a second are 0.1 s, exactly one frame at 10 fps, while five steps fall short.
// With both speeds, 4 / 120 * 10 * 1.5 * 2 = 1. Thirty steps reach frame 5, which wraps to 1. The
// rows that land exactly on a frame also demand that summing the steps does not come out a hair
// short.
INSTANTIATE_TEST_SUITE_P(
    Speeds, FrameTimingTest,
    ::testing::Values(TimingCase{"JustShortOfTheSecondFrame", 10, 1, 1, 60, 5, 0},
                      TimingCase{"ExactlyOnIt", 10, 1, 1, 60, 6, 1},
                      TimingCase{"ClipSpeed", 10, 2, 1, 60, 3, 1},
                      TimingCase{"HalfSpeedShort", 10, 1, 0.5f, 60, 11, 0},
                      TimingCase{"HalfSpeedOn", 10, 1, 0.5f, 60, 12, 1},
                      TimingCase{"BothSpeedsMultiply", 10, 1.5f, 2, 120, 4, 1},
                      TimingCase{"FiveFramesInLoopedOnce", 10, 1, 1, 60, 30, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldAnimationTest, DisablingFreezesTheFrameAndEnablingGoesOnFromIt) {
    frames->addClip(clip("walk", 4, 10));
    unit->setActive(true);
    app.advance(0.1);
    ASSERT_EQ(frames->frameIndex(), 1);

    frames->setEnabled(false);
    // A whole second would be ten frames, ending on frame 3 of the loop, so time spent disabled
    // must not be counted or caught up later.
    app.advance(1);
    EXPECT_EQ(frames->frameIndex(), 1);
    frames->setEnabled(true);
    EXPECT_EQ(frames->frameIndex(), 1);
    app.advance(0.1);
    EXPECT_EQ(frames->frameIndex(), 2);
}

TEST_F(WorldAnimationTest, AClipThatDoesNotLoopStopsOnItsLastFrameAndReplaysWhenShownAgain) {
    frames->addClip(clip("hit", 3, 10, false));
    unit->setActive(true);
    // Three frames at 10 fps last 0.3 s, so the clip is long over and must hold its last picture.
    app.advance(1);
    EXPECT_EQ(sprite->picture(), "hit2");
    EXPECT_FALSE(frames->isPlaying());

    unit->setActive(false);
    unit->setActive(true);
    EXPECT_TRUE(frames->isPlaying());
    // The first picture is back as soon as the unit is shown, before any frame has run.
    EXPECT_EQ(sprite->picture(), "hit0");
}

// --- Animator -------------------------------------------------------------------------------

class AnimatorTest : public WorldAnimationTest {
protected:
    // Adds two clips and maps state 0 to "walk" and state 1 to "attack". The callback on state 0
    // counts entries, which tells a re-entered state from one that merely goes on.
    AnimatorTest() {
        frames->addClip(clip("walk", 4, 10));
        frames->addClip(clip("attack", 4, 10));
        animator = unit->addComponent<Animator>();
        animator->stateParameter = "mymotion";
        animator->cycleOffsetParameter = "CycleOffset";
        animator->setState(0, "walk", [this] { ++walks; });
        animator->setState(1, "attack");
    }
    Animator* animator = nullptr;
    int walks = 0;
};

TEST_F(AnimatorTest, TheStateParameterPlaysItsClipOnceAtEachChange) {
    unit->setActive(true);
    // The parameter has not been set yet. It reads as 0, so the first update enters state 0 and
    // counts one walk.
    app.step();
    EXPECT_EQ(animator->currentState(), 0);
    EXPECT_EQ(frames->currentClip()->name, "walk");
    EXPECT_EQ(walks, 1);

    animator->setInteger("mymotion", 1);
    EXPECT_EQ(frames->currentClip()->name, "walk") << "the change waits for the animator's update";
    app.step();
    EXPECT_EQ(sprite->picture(), "attack0");

    animator->setInteger("mymotion", 0);
    app.step();
    // Repeats the value already in force, so the count must stay at the two real entries.
    animator->setInteger("mymotion", 0);
    app.step(2);
    EXPECT_EQ(walks, 2) << "setting the same value again does not re-enter the state";
    EXPECT_EQ(animator->getInteger("mymotion"), 0);
    EXPECT_EQ(animator->getInteger("never set"), 0);
}

TEST_F(AnimatorTest, ADisabledAnimatorTakesAChangeOnlyWhenEnabledAgain) {
    unit->setActive(true);
    app.step();
    animator->setEnabled(false);
    // The parameter is stored while the animator is disabled, and acted on in the first frame
    // after it is enabled.
    animator->setInteger("mymotion", 1);
    app.step(3);
    EXPECT_EQ(frames->currentClip()->name, "walk");

    animator->setEnabled(true);
    app.step();
    EXPECT_EQ(frames->currentClip()->name, "attack");
}

TEST_F(AnimatorTest, CycleOffsetAndSpeedSetBeforeTheFirstUpdateApplyToTheFirstClip) {
    unit->setActive(true);
    animator->setFloat("CycleOffset", 0.5f);  // as a component's start does
    animator->setSpeed(2);
    app.step();
    // Half of a four-frame cycle starts the clip at frame 2. One step at double speed adds about a
    // third of a frame, so the picture is still "walk2".
    EXPECT_EQ(sprite->picture(), "walk2");
    EXPECT_EQ(frames->speed, 2);
    EXPECT_FLOAT_EQ(animator->getFloat("CycleOffset"), 0.5f);
}

// --- Particles ------------------------------------------------------------------------------

TEST_F(WorldAnimationTest, ABurstPlaysOnEveryShowAndHidingClearsIt) {
    auto* burst = unit->addComponent<ParticleBurst>();
    burst->count = 8;
    burst->lifetime = 0.5f;
    unit->setActive(true);
    // The particles are there as soon as the unit is shown, with no frame in between.
    EXPECT_EQ(burst->liveCount(), 8);
    app.advance(0.4);
    EXPECT_EQ(burst->liveCount(), 8);
    // Brings the total to 0.55 s, just past the lifetime of 0.5 s.
    app.advance(0.15);
    EXPECT_EQ(burst->liveCount(), 0);

    unit->setActive(false);
    unit->setActive(true);
    EXPECT_EQ(burst->liveCount(), 8);
    unit->setActive(false);
    // Hiding clears the particles at once, while they are still young.
    EXPECT_EQ(burst->liveCount(), 0);
}

TEST_F(WorldAnimationTest, ParticlesLeaveFromTheObjectAndFall) {
    Object* parent = Object::create("effects");
    parent->setLocalPosition({3, 1, 0});
    unit->setParent(parent);
    auto* burst = unit->addComponent<ParticleBurst>();
    burst->count = 4;
    // Equal speeds and a spread of zero take out the variation, so all four particles follow the
    // same path.
    burst->minSpeed = burst->maxSpeed = 2;
    burst->directionDegrees = 0;
    burst->spreadDegrees = 0;
    burst->gravity = 10;
    unit->setActive(true);
    app.advance(0.25);

    // Stops the test if particles are missing, since the loop below would otherwise pass with
    // nothing to check.
    ASSERT_EQ(burst->liveCount(), 4);
    for (const auto& p : burst->particles()) {
        // From x = 3 at speed 2 for 0.25 s gives 3.5. Gravity of 10 brings the vertical speed to
        // about -2.5 and the drop to about 0.31, so the two limits below leave room for the error
        // of stepping.
        EXPECT_NEAR(p.position.x, 3.5f, 1e-4);
        EXPECT_LT(p.position.y, 1 - 0.25f);
        EXPECT_LT(p.velocity.y, -2);
    }
}

}  // namespace
