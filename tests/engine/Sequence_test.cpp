// Sequences: steps in order, joins, intervals, callbacks, loops, and the tweens they drive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Ease;
using engine::Object;
using engine::Time;
using engine::Tweens;
using engine::Vec3;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Declared before box, because members are initialised in order and the object must be created
    // once the app is up.
    testing_support::HeadlessApp app;
    Object* box = Object::create("box");
    std::vector<std::string> events;

    // Makes a callback that logs the event with the frame in which it runs, as "a@7". The frame is
    // read at the call, not when the callback is made; the event's text is copied into it.
    auto note(std::string event) {
        return
            [this, event] { events.push_back(event + "@" + std::to_string(Time::frameCount())); };
    }
};

TEST_F(SequenceTest, RunsStepsCallbacksAndIntervalsInOrder) {
    auto sequence = Tweens::sequence();
    // The timeline: "a" at 0.1 s, the second timer to 0.15, the interval to 0.25, then "b".
    // insertCallback takes an absolute time and does not lengthen the sequence. At 60 frames a
    // second 0.05 s are 3 frames, so with the uncounted first one it fires at frame 4; 0.25 s are
    // 15 frames, hence 16.
    sequence->append(Tweens::timer(0.1))
        .appendCallback(note("a"))
        .append(Tweens::timer(0.05))
        .appendInterval(0.1)
        .appendCallback(note("b"))
        .insertCallback(0.05, note("inserted"));
    sequence->onComplete(note("done"));
    EXPECT_NEAR(sequence->duration(), 0.25, 1e-12);
    app.step(20);
    // 60 frames a second, the first step at frame 1 counting no time.
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@4", "a@7", "b@16", "done@16"}));
}

TEST_F(SequenceTest, ReleaseWobbleReachesEachSizeFromThePreviousOne) {
    const float m = 0.2f;
    // With m at 0.2 the sizes are 1.2, 0.9, 1.05, 0.975 and 1.
    const float sizes[] = {1 + m, 1 - m / 2, 1 + m / 4, 1 - m / 8, 1};
    auto wobble = Tweens::sequence(box);
    for (float size : sizes) {
        wobble->append(Tweens::scale(box, size, 0.1));
    }
    // Holds the scale found at the end of each step, which is where the next one starts.
    std::vector<float> starts;
    for (int step = 0; step < 5; ++step) {
        app.step(step == 0 ? 7 : 6);  // each step ends 6 frames after the previous one
        starts.push_back(box->localScale().x);
    }
    // The comparison is exact, so a tween has to land on its end value, and the next may not have
    // moved the box yet in that same frame.
    EXPECT_EQ(starts, std::vector<float>(std::begin(sizes), std::end(sizes)));
    EXPECT_FALSE(wobble->isActive());
}

TEST_F(SequenceTest, JoinedTweenRunsWithThePreviousStep) {
    auto sequence = Tweens::sequence();
    auto x = Tweens::moveLocalX(box, 10, 0.5);
    auto y = Tweens::moveLocalY(box, 20, 0.5);
    x->setEase(Ease::Linear);
    y->setEase(Ease::Linear);
    // join gives y the start of x, so the two share 0.25 to 0.75 s and add their length only once;
    // the last timer brings the total to 1.
    sequence->appendInterval(0.25).append(x).join(y).append(Tweens::timer(0.25));
    EXPECT_NEAR(sequence->duration(), 1.0, 1e-12);
    // The extra step is the first one, which counts no time. The 30 others make 0.5 s, half-way
    // through both tweens, hence 5 and 10.
    app.step(1 + 30);  // 0.25 s into the tweens
    EXPECT_NEAR(box->localPosition().x, 5, 1e-4);
    EXPECT_NEAR(box->localPosition().y, 10, 1e-4);
}

TEST_F(SequenceTest, TweenInASequenceIsDrivenByItAlone) {
    auto move = Tweens::moveLocalX(box, 10, 1);
    move->setEase(Ease::Linear);
    auto sequence = Tweens::sequence();
    sequence->append(move);
    // Appending takes the tween away from the manager, so the sequence alone is counted.
    EXPECT_EQ(Tweens::countActive(), 1);

    app.step(16);  // a quarter: stepped once a frame, not twice
    EXPECT_NEAR(box->localPosition().x, 2.5, 1e-4);
    sequence->pause();
    Tweens::kill(box);  // by target only tweens the manager steps are reached
    // Restarting changes nothing by itself: while its sequence is paused, nothing steps the tween.
    move->restart();
    app.step(10);
    EXPECT_NEAR(box->localPosition().x, 2.5, 1e-4);
    sequence->play();
    // The 0.75 s left are exactly 45 frames, so neither the pause nor the resuming may cost one.
    app.step(45);
    EXPECT_EQ(box->localPosition().x, 10);
}

TEST_F(SequenceTest, DelayOfAStepIsPartOfTheTimeline) {
    auto late = Tweens::timer(0.1);
    // The delay and the timer each take 6 frames: the start falls at frame 7, after the delay, and
    // the callback at 13.
    late->setDelay(0.1).onStart(note("start"));
    auto sequence = Tweens::sequence();
    sequence->append(late).appendCallback(note("after"));
    app.step(15);
    EXPECT_EQ(events, (std::vector<std::string>{"start@7", "after@13"}));
}

TEST_F(SequenceTest, LoopsReplayTheStepsFromTheirStartValues) {
    auto sequence = Tweens::sequence();
    sequence->append(Tweens::moveLocalX(box, 10, 0.1))
        .appendCallback(note("step"))
        .setLoops(2)
        .onStepComplete(note("loop"));
    // Seven steps end the first run with the box at its end value; the jump back to the start
    // value comes only with the next frame.
    app.step(7);
    EXPECT_EQ(box->localPosition().x, 10);
    app.step(1);
    EXPECT_LT(box->localPosition().x, 10);  // the second run moves again from 0
    app.step(10);
    EXPECT_EQ(box->localPosition().x, 10);
    // The callback inside the sequence comes before the one for the finished run, in both runs.
    EXPECT_EQ(events, (std::vector<std::string>{"step@7", "loop@7", "step@13", "loop@13"}));
}

TEST_F(SequenceTest, StepWhoseTargetIsDestroyedIsSkippedAndTheRestRuns) {
    Object* doomed = Object::create("doomed");
    int doomedUpdates = 0;
    auto sequence = Tweens::sequence();
    auto move = Tweens::moveLocalX(doomed, 10, 0.5);
    move->onUpdate([&] { ++doomedUpdates; });
    sequence->append(move).append(Tweens::moveLocalX(box, 10, 0.1)).onComplete(note("done"));
    app.step(3);
    Object::destroy(doomed);
    app.step();
    // Reset because the tween was updated rightly while its target lived; from here on the count
    // must stay 0.
    doomedUpdates = 0;
    app.step(40);
    EXPECT_EQ(doomedUpdates, 0);
    EXPECT_EQ(box->localPosition().x, 10);
    // The skipped step keeps its place in time: 0.5 and 0.1 s are 36 frames, so the end still
    // falls at frame 37.
    EXPECT_EQ(events, (std::vector<std::string>{"done@37"}));
}

TEST_F(SequenceTest, SequenceOfADestroyedTargetEndsSilently) {
    // The target is the sequence's own, not that of a step, so its loss ends everything, and
    // onComplete is not called.
    auto sequence = Tweens::sequence(box);
    sequence->append(Tweens::timer(0.1)).appendCallback(note("step")).onComplete(note("done"));
    app.step(3);
    Object::destroy(box);
    app.step(20);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence->isActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromAStepStopsTheRest) {
    auto sequence = Tweens::sequence();
    // Kills the sequence from within its own first step. The next callback lies at the same time
    // and must not run either.
    sequence->appendCallback([&] { sequence->kill(); })
        .appendCallback(note("same time"))
        .append(Tweens::timer(0.1))
        .appendCallback(note("later"));
    app.step(20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::countActive(), 0);
}

TEST_F(SequenceTest, CompleteRunsTheRemainingStepsToTheirEnd) {
    auto sequence = Tweens::sequence();
    sequence->append(Tweens::moveLocalX(box, 10, 1))
        .appendCallback(note("step"))
        .append(Tweens::moveLocalY(box, 5, 1))
        .onComplete(note("done"));
    app.step(10);
    // Finishes within the current frame, so both events carry frame 10. The second move had not
    // begun, yet it is carried to its end and the callback between the moves is not left out.
    sequence->complete();
    EXPECT_EQ(box->localPosition(), (Vec3{10, 5, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"step@10", "done@10"}));
}

}  // namespace
