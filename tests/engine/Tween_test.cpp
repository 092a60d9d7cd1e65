// Tweens: the timing rule, callbacks, loops, eases, and control by target, tag and subtree.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.hpp"
#include "engine/Ease.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Object;
using engine::Time;
using engine::Tweens;

namespace {

// An empty component that gives a tween a target which is a component rather than the object
// holding it.
struct Marker : engine::Component {};

// Makes a zero-length timer in its first update, before the tween step of that frame.
struct TimerInUpdate : engine::Component {
    // Stays at -1 until the timer fires; the first frame counts as 1, so no completion can be
    // mistaken for it.
    long completedAt = -1;
    // Lets only the first update make a timer. Without it every frame would start another, and
    // completedAt would keep moving on.
    bool made = false;
    void update() override {
        if (!made) {
            made = true;
            // The callback writes through this and the timer has no target to end with, so the
            // component must live until the timer has fired.
            Tweens::timer(0)->onComplete([this] { completedAt = Time::frameCount(); });
        }
    }
};

// Each test gets a fixture of its own, so frames count from zero and the tests can name absolute
// frame numbers. At the default 60 frames per second a tween of d seconds completes at frame 60 *
// d + 1, rounded up.
class TweenTest : public ::testing::Test {
protected:
    // Declared before box because members are constructed in order: the app has to be up before
    // the object is created.
    testing_support::HeadlessApp app;
    Object* box = Object::create("box");
};

// --- Timing ---------------------------------------------------------------------------------

struct CompletionCase {
    double duration;
    int framesPerSecond;
    // The duration in frames, rounded up, plus one for the first step, which adds no time. At 60
    // frames per second 0.025 s is 1.5 frames, so it takes 2 and completes at frame 3.
    long completionFrame;
};

class TweenCompletionTest : public TweenTest,
                            public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TweenCompletionTest, CompletesAtTheFirstStepWhoseTimeHasRunOut) {
    const CompletionCase c = GetParam();
    app.setFrameRate(c.framesPerSecond);
    long completedAt = -1;
    auto tween = Tweens::moveLocalX(box, 10, c.duration);
    tween->onComplete([&] { completedAt = Time::frameCount(); });

    // Stops one frame short, to show that the tween is not early. For the zero-length case this is
    // step(0), so the checks see the tween before any step.
    app.step(static_cast<int>(c.completionFrame) - 1);
    EXPECT_EQ(completedAt, -1);
    EXPECT_LT(box->localPosition().x, 10);
    app.step();
    EXPECT_EQ(completedAt, c.completionFrame);
    EXPECT_EQ(box->localPosition().x, 10);  // the overshoot is dropped
}

// Time counts from the first step after the frame that made the tween, which itself adds none.
INSTANTIATE_TEST_SUITE_P(
    Durations, TweenCompletionTest,
    ::testing::Values(CompletionCase{0, 60, 1}, CompletionCase{1.0 / 60, 60, 2},
                      CompletionCase{0.025, 60, 3}, CompletionCase{0.5, 60, 31},
                      CompletionCase{0.5, 120, 61}, CompletionCase{1, 120, 121}),
    [](const auto& info) {
        // Test names must be unique and cannot hold a decimal point, so they are built from the
        // whole numbers. Two rows with the same rate and completion frame would clash.
        return std::to_string(info.param.framesPerSecond) + "fpsFrame" +
               std::to_string(info.param.completionFrame);
    });

TEST_F(TweenTest, ZeroLengthTweenMadeDuringTheTweenStepCompletesAtTheNextOne) {
    long innerCompletedAt = -1;
    // The outer timer completes in frame 1, and its callback makes the inner one while that tween
    // step is still running. The inner timer must not be picked up by the same step, or it would
    // complete in frame 1 too.
    Tweens::timer(0)->onComplete(
        [&] { Tweens::timer(0)->onComplete([&] { innerCompletedAt = Time::frameCount(); }); });
    app.step();
    EXPECT_EQ(innerCompletedAt, -1);
    app.step();
    EXPECT_EQ(innerCompletedAt, 2);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsAtTheNextFramesStep) {
    // The component's update makes the timer in frame 1, ahead of that frame's tween step. The
    // step still has to pass it by, so even a zero length completes only in frame 2.
    auto* maker = box->addComponent<TimerInUpdate>();
    app.step();
    EXPECT_EQ(maker->completedAt, -1);
    app.step();
    EXPECT_EQ(maker->completedAt, 2);
}

TEST_F(TweenTest, SelfRearmingTimerFiresEveryPeriodPlusOneFrame) {
    app.setFrameRate(120);
    std::vector<long> fired;
    // A named std::function, because the callback has to call it again. The timers hold it by
    // reference, so it must outlive the steps below.
    std::function<void()> arm = [&] {
        // Every new timer spends its first step without adding time, so one second at 120 frames
        // per second takes 121 frames, and the extra frame adds up: 121, 242, 363.
        Tweens::timer(1)->onComplete([&] {
            fired.push_back(Time::frameCount());
            arm();
        });
    };
    arm();
    app.step(3 * 121);
    EXPECT_EQ(fired, (std::vector<long>{121, 242, 363}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayHasPassed) {
    // A list rather than a single value, so that a start reported twice would show as well.
    std::vector<float> startSeen;
    auto tween = Tweens::moveLocalX(box, 10, 1);
    tween->setDelay(0.5).setEase(engine::Ease::Linear).onStart([&] {
        startSeen.push_back(box->localPosition().x);
    });
    app.step(10);
    box->setLocalPosition({4, 0, 0});  // moved during the delay
    app.step(20);                      // 29 frames of time after the first step: still waiting
    EXPECT_TRUE(startSeen.empty());
    EXPECT_EQ(box->localPosition().x, 4);

    app.step();  // time 0.5: the delay has passed
    EXPECT_EQ(startSeen, std::vector<float>{4});
    EXPECT_EQ(tween->startValue(), 4);
    // 30 frames are 0.5 s of a one-second linear run from 4 to 10, hence 4 + 6 / 2 = 7. Had the
    // start been read when the tween was made, x would be 5.
    app.step(30);  // halfway
    EXPECT_NEAR(box->localPosition().x, 7, 1e-4);
    EXPECT_NEAR(tween->value(), 7, 1e-4);
    // Elapsed time leaves out the delay: 61 frames give 1 s of time, less the 0.5 s waited.
    EXPECT_NEAR(tween->elapsed(), 0.5, 1e-9);
}

TEST_F(TweenTest, CallbacksRunInOrderOncePerStepAfterTheStart) {
    std::vector<std::string> events;
    // Frame 1 adds no time. Frame 2 reaches 1/60 s, which ends the delay, so start and the first
    // update run together. Frame 3 updates, and frame 4 reaches 3/60 s with the last update, the
    // step and the completion. Frame 5 must add nothing.
    auto tween = Tweens::timer(2.0 / 60);
    tween->setDelay(1.0 / 60)
        .onStart([&] { events.push_back("start"); })
        .onUpdate([&] { events.push_back("update"); })
        .onStepComplete([&] { events.push_back("step"); })
        .onComplete([&] { events.push_back("complete"); });
    app.step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "step",
                                                "complete"}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto tween = Tweens::moveLocalX(box, 1, 1);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear run would give 0.5.
    app.step(31);  // 0.5 s after the first step
    EXPECT_NEAR(box->localPosition().x, 0.75, 1e-4);
}

// --- Eases ----------------------------------------------------------------------------------

TEST(Ease, ValuesAtStartMiddleAndEnd) {
    using engine::Ease;
    struct Row {
        Ease ease;
        // The value at half the time. For InBack that is 0.25 * (2.70158 * 0.5 - 1.70158) =
        // -0.0876975, and OutBack mirrors it as one minus that. The in-out curves pass through 0.5
        // by symmetry.
        float middle;
    };
    // The back curves overshoot by the usual 1.70158.
    const Row rows[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f}, {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f}, {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
    };
    for (const Row& row : rows) {
        // All rows fail at the same lines, so the ease's number is added to the message to tell
        // them apart.
        SCOPED_TRACE(static_cast<int>(row.ease));
        EXPECT_NEAR(engine::evaluate(row.ease, 0), 0, 1e-6);
        EXPECT_NEAR(engine::evaluate(row.ease, 0.5f), row.middle, 1e-6);
        EXPECT_NEAR(engine::evaluate(row.ease, 1), 1, 1e-6);
    }
}

// --- Loops ----------------------------------------------------------------------------------

TEST_F(TweenTest, LoopsRestartFromTheStartValueAndReportEachStep) {
    std::vector<long> steps;
    long completedAt = -1;
    auto tween = Tweens::moveLocalX(box, 10, 0.5);
    tween->setLoops(3)
        .setEase(engine::Ease::Linear)
        .onStepComplete([&] { steps.push_back(Time::frameCount()); })
        .onComplete([&] { completedAt = Time::frameCount(); });
    // A loop is 30 frames long, and the first one has the step without time before it, so it ends
    // at frame 31. At that step x shows the end value, although two loops are still to come.
    app.step(31);
    EXPECT_EQ(box->localPosition().x, 10);
    // 15 frames are 0.25 s, half of a 0.5 s loop, so x is back at 5 on its way from 0.
    app.step(15);  // a quarter into the second loop
    EXPECT_NEAR(box->localPosition().x, 5, 1e-4);
    app.step(60);
    // Unlike a re-armed timer, a loop begins at the step the previous one ended.
    EXPECT_EQ(steps, (std::vector<long>{31, 61, 91}));
    EXPECT_EQ(completedAt, 91);
    EXPECT_EQ(tween->completedLoops(), 3);
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    app.setFrameRate(120);
    int steps = 0;
    bool completed = false;
    auto timer = Tweens::timer(0.5);
    timer->setLoops(-1).onStepComplete([&] { ++steps; }).onComplete([&] { completed = true; });
    // One step without time, then 60 frames for each of 100 loops. If every loop cost an extra
    // frame, as a re-armed timer does, only 98 would fit.
    app.step(1 + 60 * 100);
    EXPECT_EQ(steps, 100);
    timer->kill();
    app.step(120);
    EXPECT_EQ(steps, 100);
    // Endless loops report each step but no completion, and killing the timer does not report one
    // either.
    EXPECT_FALSE(completed);
}

// --- Properties -----------------------------------------------------------------------------

TEST_F(TweenTest, PerAxisTweensLeaveTheOtherAxesToOthers) {
    box->setLocalPosition({1, 2, 3});
    Tweens::moveLocalX(box, 10, 0.5);
    // Ends at frame 16 while the x tween goes on to frame 31. Each must write its own axis alone:
    // an x tween that wrote back a whole saved position would undo y, and z must stay 3.
    Tweens::moveLocalY(box, 20, 0.25);
    Tweens::scaleX(box, 2, 0.5);
    Tweens::scaleY(box, 3, 0.5);
    app.step(31);
    EXPECT_EQ(box->localPosition(), (engine::Vec3{10, 20, 3}));
    EXPECT_EQ(box->localScale(), (engine::Vec3{2, 3, 1}));
}

TEST_F(TweenTest, WorldMovesPlaceTheChildInWorldSpace) {
    box->setLocalPosition({100, 50, 0});
    Object* child = Object::create("child", box);
    // The targets are world positions and the parent stands at (100, 50), so the child ends at 150
    // - 100 = 50 and 20 - 50 = -30 locally.
    Tweens::moveX(child, 150, 0.1);
    Tweens::moveY(child, 20, 0.1);
    app.step(7);
    EXPECT_NEAR(child->localPosition().x, 50, 1e-4);
    EXPECT_NEAR(child->localPosition().y, -30, 1e-4);
}

TEST_F(TweenTest, ScalesAndMoveToVectors) {
    Object* other = Object::create("other");
    // A single factor goes to all three axes, whereas scaleTo takes one for each. The other object
    // is scaled and moved at once, and neither tween may disturb the other.
    Tweens::scale(box, 0.5f, 0.1);
    Tweens::scaleTo(other, {2, 3, 4}, 0.1);
    Tweens::moveLocal(other, {5, 6, 7}, 0.1);
    app.step(7);
    EXPECT_EQ(box->localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(other->localScale(), (engine::Vec3{2, 3, 4}));
    EXPECT_EQ(other->localPosition(), (engine::Vec3{5, 6, 7}));
}

TEST_F(TweenTest, RotationIsRelativeAndKeepsWholeTurns) {
    box->setLocalRotationZ(30);
    // The angle is added to the 30 degrees already there and not reduced to one turn: half of 810
    // is 405, and the end is 30 + 810 = 840, not 120.
    auto tween = Tweens::rotateZBy(box, 720 + 90, 1);
    tween->setEase(engine::Ease::Linear);
    app.step(31);
    EXPECT_NEAR(box->localRotationZ(), 30 + 405, 1e-3);
    app.step(30);
    EXPECT_EQ(box->localRotationZ(), 840);
}

TEST_F(TweenTest, GenericTweensDriveAnyValueThroughItsSetter) {
    engine::Color colour{1, 0, 0, 1};
    engine::Vec2 point{0, 0};
    // The getter and setter refer to locals, which must outlive the steps. The box is only the
    // tween's target here and no property of it changes.
    auto fade = Tweens::to([&] { return colour; }, [&](engine::Color c) { colour = c; },
                           engine::Color{0, 0, 1, 0}, 1, box);
    fade->setEase(engine::Ease::Linear);
    // The returned handle is dropped at once; a running tween does not need its maker to hold it.
    Tweens::to([&] { return point; }, [&](engine::Vec2 p) { point = p; }, engine::Vec2{4, 8}, 1)
        ->setEase(engine::Ease::Linear);
    app.step(31);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4);
    EXPECT_NEAR(fade->value().a, 0.5f, 1e-4);
    EXPECT_NEAR(point.x, 2, 1e-4);
    EXPECT_NEAR(point.y, 4, 1e-4);
}

// --- Control by target, tag and subtree -----------------------------------------------------

TEST_F(TweenTest, KillByTargetOrTagLeavesTheOthersRunning) {
    Object* other = Object::create("other");
    auto* marker = box->addComponent<Marker>();
    float alpha = 1;
    bool killedCompleted = false;
    auto move = Tweens::moveLocalX(box, 10, 1);
    auto colour = Tweens::to([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 1, box);
    colour->setTag("colour").onComplete([&] { killedCompleted = true; });
    auto onComponent = Tweens::to([] { return 0.f; }, [](float) {}, 1.f, 1, marker);
    auto otherMove = Tweens::moveLocalX(other, 10, 1);
    app.step(10);

    // Both conditions must match: the move has the same target but no such tag, so it goes on.
    Tweens::kill(box, "colour");
    EXPECT_FALSE(colour->isActive());
    EXPECT_TRUE(move->isActive());

    Tweens::kill(box);
    EXPECT_FALSE(move->isActive());
    EXPECT_TRUE(onComponent->isActive());  // the component is a target of its own
    EXPECT_TRUE(otherMove->isActive());

    const float alphaWhenKilled = alpha;
    // 70 frames in all, past the 61 that a one-second tween needs. The survivors have therefore
    // finished, and the killed fade would have reached 0 and reported its completion had it still
    // run.
    app.step(60);
    EXPECT_EQ(alpha, alphaWhenKilled);
    EXPECT_FALSE(killedCompleted);
    EXPECT_EQ(other->localPosition().x, 10);
    EXPECT_FALSE(onComponent->isActive());  // it completed
}

TEST_F(TweenTest, KillTreeTakesDescendantsAndTheirComponents) {
    Object* child = Object::create("child", box);
    Object* grandchild = Object::create("grandchild", child);
    auto* marker = grandchild->addComponent<Marker>();
    Object* sibling = Object::create("sibling");
    auto own = Tweens::moveLocalX(box, 1, 1);
    auto ofChild = Tweens::moveLocalX(child, 1, 1);
    auto ofComponent = Tweens::to([] { return 0.f; }, [](float) {}, 1.f, 1, marker);
    auto ofSibling = Tweens::moveLocalX(sibling, 1, 1);
    // Has no target, so it belongs to no subtree and killTree cannot reach it.
    auto free = Tweens::timer(1);

    Tweens::killTree(child);
    EXPECT_TRUE(own->isActive());
    EXPECT_FALSE(ofChild->isActive());
    EXPECT_FALSE(ofComponent->isActive());
    EXPECT_TRUE(ofSibling->isActive());
    EXPECT_TRUE(free->isActive());
    // The parent's tween, the sibling's and the timer without a target are left.
    EXPECT_EQ(Tweens::countActive(), 3);
}

TEST_F(TweenTest, ControlsByTargetReachTweensThatLeftAndCameBack) {
    auto done = Tweens::moveLocalX(box, 1, 0.1);
    app.step(10);  // it completed and left the world's tweens
    auto later = Tweens::moveLocalY(box, 1, 1);
    // Comes after the second tween is made, so the older tween rejoins when a newer one of the
    // same target is already running. Control by target has to find both.
    done->restart();
    Tweens::pause(box);
    EXPECT_FALSE(done->isPlaying());
    EXPECT_FALSE(later->isPlaying());
    Tweens::kill(box);
    EXPECT_FALSE(done->isActive());
    EXPECT_FALSE(later->isActive());
}

TEST_F(TweenTest, ControlsByTargetLeaveTheTweensOfASequence) {
    auto inSequence = Tweens::moveLocalX(box, 1, 1);
    auto sequence = Tweens::sequence();
    // From here on the sequence drives the tween. Killing by target passes it over, and x still
    // reaches 1 within the 70 frames.
    sequence->append(inSequence);
    Tweens::kill(box);
    EXPECT_TRUE(inSequence->isActive());
    app.step(70);
    EXPECT_EQ(box->localPosition().x, 1);
}

TEST_F(TweenTest, KillTreeFollowsTheTreeAsItIsWhenCalled) {
    Object* oldParent = Object::create("old");
    Object* newParent = Object::create("new");
    Object* moved = Object::create("moved", oldParent);
    auto tween = Tweens::moveLocalX(moved, 1, 1);
    // Moved after the tween was made: a parent remembered from that time would let the first
    // killTree take it and the second miss it.
    moved->setParent(newParent);
    Tweens::killTree(oldParent);
    EXPECT_TRUE(tween->isActive());
    Tweens::killTree(newParent);
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTest, ResumeRestartsOnlyWhatThatPauseStopped) {
    Object* child = Object::create("child", box);
    auto* marker = child->addComponent<Marker>();
    Object* outside = Object::create("outside");
    auto own = Tweens::moveLocalX(box, 10, 1);
    own->setEase(engine::Ease::Linear);
    auto ofComponent = Tweens::to([] { return 0.f; }, [](float) {}, 1.f, 1, marker);
    auto pausedBefore = Tweens::moveLocalX(child, 10, 1);
    // Paused on its own before the tree is. The list that pauseTree returns must not include it,
    // or the resume below would set it going.
    pausedBefore->pause();
    auto ofOutside = Tweens::moveLocalX(outside, 10, 1);
    app.step(31);

    const engine::PausedTweens paused = Tweens::pauseTree(box);
    EXPECT_FALSE(own->isPlaying());
    EXPECT_FALSE(ofComponent->isPlaying());
    // Made at frame 31 with 0.5 s to run, so it completes at frame 62, exactly at the end of the
    // next 31 steps.
    auto madeDuringPause = Tweens::moveLocalY(child, 10, 0.5);
    app.step(31);
    EXPECT_NEAR(box->localPosition().x, 5, 1e-4);  // held where the pause found it
    EXPECT_EQ(child->localPosition().y, 10);       // a later tween is not under that pause
    EXPECT_EQ(outside->localPosition().x, 10);

    Tweens::resume(paused);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_TRUE(ofComponent->isPlaying());
    EXPECT_FALSE(pausedBefore->isPlaying());
    // The remaining 0.5 s takes 30 frames and not 31: a resumed tween has had its step without
    // time already.
    app.step(30);
    EXPECT_EQ(box->localPosition().x, 10);  // went on from where it was, not from the start
}

TEST_F(TweenTest, PausePlayAndRestartByTarget) {
    long completedAt = -1;
    auto move = Tweens::moveLocalX(box, 10, 1);
    move->setEase(engine::Ease::Linear).onComplete([&] { completedAt = Time::frameCount(); });
    app.step(31);
    Tweens::pause(box);
    app.step(10);
    EXPECT_NEAR(box->localPosition().x, 5, 1e-4);
    Tweens::play(box);
    // Playing on costs no extra frame either: all five frames count, so x is 5 + 10 * 5 / 60,
    // about 5.83.
    app.step(5);
    EXPECT_NEAR(box->localPosition().x, 5 + 10.f * 5 / 60, 1e-4);

    Tweens::restart(box);  // frame 46: back to the start, a full run from the next step
    // Restarting puts the start value back at once, without waiting for a step.
    EXPECT_EQ(box->localPosition().x, 0);
    app.step(60);
    EXPECT_EQ(completedAt, -1);
    app.step();
    EXPECT_EQ(completedAt, 46 + 61);
}

TEST_F(TweenTest, RestartRevivesACompletedTween) {
    int completions = 0;
    auto timer = Tweens::timer(0.1);
    timer->onComplete([&] { ++completions; });
    app.step(7);
    ASSERT_EQ(completions, 1);
    // Existing handles stay usable after the manager has dropped a tween, and restarting through
    // one must enter it again. The new run takes the full 7 frames: 6 for 0.1 s and the step
    // without time.
    app.step(5);  // long enough for the manager to have let it go
    timer->restart();
    EXPECT_TRUE(timer->isActive());
    app.step(7);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillDoesNot) {
    int completions = 0;
    auto jumped = Tweens::moveLocalX(box, 10, 1);
    jumped->onComplete([&] { ++completions; });
    auto killed = Tweens::moveLocalY(box, 10, 1);
    killed->onComplete([&] { ++completions; });
    app.step(10);
    // Takes effect inside the call: x is at its end and the callback has run before any further
    // step. Killing leaves y where the last step put it.
    jumped->complete();
    killed->kill();
    EXPECT_EQ(box->localPosition().x, 10);
    EXPECT_EQ(completions, 1);
    const float y = box->localPosition().y;
    app.step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->localPosition().y, y);
}

// --- Targets that change or die -------------------------------------------------------------

TEST_F(TweenTest, TweensOfInactiveObjectsKeepRunning) {
    bool completed = false;
    Tweens::moveLocalX(box, 10, 0.5)->onComplete([&] { completed = true; });
    box->setActive(false);
    app.step(31);
    EXPECT_TRUE(completed);
    EXPECT_EQ(box->localPosition().x, 10);
}

TEST_F(TweenTest, TweensOfDestroyedTargetsEndSilently) {
    Object* doomedWithComponent = Object::create("holder");
    auto* marker = doomedWithComponent->addComponent<Marker>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    Tweens::moveLocalX(box, 10, 0.5)->onUpdate(count).onComplete(count);
    Tweens::to([] { return 0.f; }, [](float) {}, 1.f, 0.5, marker)
        ->onUpdate(count)
        .onComplete(count);
    // Targets the object, not the marker, so it must survive when only the component is destroyed.
    auto survivor = Tweens::moveLocalX(doomedWithComponent, 10, 0.5);
    app.step(5);
    callbacks = 0;

    Object::destroy(box);
    engine::Component::destroy(marker);
    app.step();  // destruction happens at the end of this frame, after its tween step
    // The targets were still there for that frame's tween step, so its updates may have been
    // counted. Only calls from here on matter.
    callbacks = 0;
    app.step(60);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::countActive(), 0);
    EXPECT_EQ(doomedWithComponent->localPosition().x, 10);
    EXPECT_FALSE(survivor->isActive());
}

TEST_F(TweenTest, ATimerWithATargetIsStoppedWithItAndByIt) {
    int fired = 0;
    Object* other = Object::create("other");
    Tweens::timer(0.5, box)->onComplete([&] { ++fired; });
    Tweens::timer(0.5, other)->onComplete([&] { ++fired; });
    ASSERT_EQ(Tweens::countActive(), 2);
    Tweens::kill(other);
    // Takes hold at the end of the first frame below, long before the timer would fire at frame
    // 31.
    Object::destroy(box);
    app.step(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Tweens::countActive(), 0);
}

TEST_F(TweenTest, ATimerWithNoTargetOutlivesTheScreenThatMadeIt) {
    bool fired = false;
    Tweens::timer(2)->onComplete([&] { fired = true; });
    app.advance(1);
    engine::World::instance().loadScreen([] { Object::create("next screen"); });
    // Also supplies the frame that adds no time: the two advances cover the timer's 2 s, and its
    // first step comes on top.
    app.step();
    app.advance(1);
    EXPECT_TRUE(fired);
}

// --- Callbacks that make and kill tweens ----------------------------------------------------

TEST_F(TweenTest, KillingInsideItsOwnCompletionIsSafe) {
    auto sibling = Tweens::moveLocalY(box, 10, 1);
    std::shared_ptr<engine::ValueTween<float>> followUp;
    auto tween = Tweens::moveLocalX(box, 10, 0.1);
    tween->onComplete([&] {
        // The lines after this still reach their variables through the closure's captures, so the
        // engine has to keep the closure alive until it returns.
        tween->onComplete(nullptr);  // drops the closure that is running, which goes on
        Tweens::kill(box);           // itself, already complete, and its sibling
        tween->kill();
        // Must come after the kill by target, which would otherwise take this new tween of the
        // same box too.
        followUp = Tweens::moveLocalZ(box, 5, 0.1);
    });
    app.step(7);
    EXPECT_FALSE(tween->isActive());
    EXPECT_FALSE(sibling->isActive());
    ASSERT_NE(followUp, nullptr);
    EXPECT_TRUE(followUp->isActive());
    // The follow-up was made in frame 7 and needs 7 frames of its own, so it ends at frame 14.
    app.step(7);
    EXPECT_EQ(box->localPosition().z, 5);
}

TEST_F(TweenTest, TweensMadeInACallbackWaitForTheNextStep) {
    int completions = 0;
    Tweens::timer(0)->onComplete([&] {
        for (int i = 0; i < 1000; ++i) {  // enough to move the manager's storage
            Tweens::timer(0)->onComplete([&] { ++completions; });
        }
    });
    app.step();
    EXPECT_EQ(completions, 0);
    app.step();
    EXPECT_EQ(completions, 1000);
    EXPECT_EQ(Tweens::countActive(), 0);
}

TEST_F(TweenTest, KillingAnotherTweenInACallbackStopsItThisStep) {
    Object* other = Object::create("other");
    auto later = Tweens::moveLocalX(other, 10, 1);
    auto first = Tweens::timer(0.1);
    first->onComplete([&] { later->kill(); });
    app.step(7);
    // Read once the step with the kill is over, so the comparison holds whichever of the two
    // tweens that step reached first.
    const float x = other->localPosition().x;
    app.step();
    EXPECT_EQ(other->localPosition().x, x);
}

TEST_F(TweenTest, RestartInsideItsOwnCompletionRunsItAgain) {
    int completions = 0;
    auto timer = Tweens::timer(0.1);
    timer->onComplete([&] {
        // The first two completions restart the timer and the third lets it end. The engine must
        // not finish off a tween that its own callback has just revived.
        if (++completions < 3) {
            timer->restart();
        }
    });
    // Each run takes 7 frames, since a restart brings back the step without time: completions at
    // frames 7, 14 and 21.
    app.step(7 + 7 + 7);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(timer->isActive());
}

}  // namespace
