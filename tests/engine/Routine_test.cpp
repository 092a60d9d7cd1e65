// Routines: waits, and their end with their owner.

#include <gtest/gtest.h>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Object;

namespace {

// Adds no behaviour; a routine is started through a component and ends with it, so the tests need
// one to own theirs.
class Owner : public engine::Component {};

// Never ends by itself. It counts before it waits, so the start already gives 1. The counter is
// held by reference across frames and must outlive the routine.
engine::Routine countFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await engine::nextFrame();
    }
}

// Records the frame in which the wait ended; until then the caller's value stays, which the test
// sets to -1.
engine::Routine waitThenMark(double seconds, long& frameDone) {
    co_await engine::seconds(seconds);
    frameDone = engine::Time::frameCount();
}

TEST(Routine, RunsAtOnceThenOncePerFrame) {
    testing_support::HeadlessApp app;
    auto* owner = Object::create("o")->addComponent<Owner>();
    int counter = 0;
    owner->startRoutine(countFrames(counter));
    EXPECT_EQ(counter, 1);
    app.step(3);
    EXPECT_EQ(counter, 4);
}

TEST(Routine, SecondsWaitResumesAtFirstFrameAfterTheTime) {
    testing_support::HeadlessApp app;
    // A frame now lasts 0.1 s, so 0.5 s take five frames: four steps are too few and the fifth
    // resumes the routine.
    app.setFrameRate(10);
    auto* owner = Object::create("o")->addComponent<Owner>();
    long done = -1;
    owner->startRoutine(waitThenMark(0.5, done));
    app.step(4);
    EXPECT_EQ(done, -1);
    app.step(1);
    EXPECT_EQ(done, 5);
}

TEST(Routine, EndsWithoutResumingWhenOwnerIsDestroyed) {
    testing_support::HeadlessApp app;
    auto* object = Object::create("o");
    auto* owner = object->addComponent<Owner>();
    int counter = 0;
    owner->startRoutine(countFrames(counter));
    Object::destroy(object);
    app.step(3);  // the routine still runs in the frame of the destroy call, then never again
    // One count comes from the start and one from the frame of the destroy call.
    EXPECT_EQ(counter, 2);
}

TEST(Routine, StoppingFromInsideIsSafe) {
    testing_support::HeadlessApp app;
    auto* owner = Object::create("o")->addComponent<Owner>();
    int steps = 0;
    // Takes all it needs as parameters and captures nothing: parameters are kept in the
    // coroutine's frame, while captures live in the lambda object, which a suspended routine does
    // not keep alive.
    auto selfStopping = [](Owner* me, int& steps) -> engine::Routine {
        ++steps;
        co_await engine::nextFrame();
        ++steps;
        // The call returns into the routine it stops, which runs on to its next wait and is not
        // resumed from there, so the third increment is never reached.
        me->stopAllRoutines();
        co_await engine::nextFrame();
        ++steps;
    };
    owner->startRoutine(selfStopping(owner, steps));
    app.step(5);
    EXPECT_EQ(steps, 2);
}

TEST(Routine, UntilWaitsForItsCondition) {
    testing_support::HeadlessApp app;
    auto* owner = Object::create("o")->addComponent<Owner>();
    bool open = false;
    bool passed = false;
    auto gate = [](bool& open, bool& passed) -> engine::Routine {
        co_await engine::until([&open] { return open; });
        passed = true;
    };
    owner->startRoutine(gate(open, passed));
    // The condition is false in these frames and the routine stays suspended; once it holds, one
    // step is enough.
    app.step(3);
    EXPECT_FALSE(passed);
    open = true;
    app.step();
    EXPECT_TRUE(passed);
}

TEST(FixedStep, RunsAsManyStepsAsTheTimeNeeds) {
    testing_support::HeadlessApp app;
    struct Stepper : engine::Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto* s = Object::create("o")->addComponent<Stepper>();
    app.setFrameRate(25);  // 0.04 s a frame: two fixed steps each
    app.step(10);
    // Ten frames of 0.04 s are 0.4 s, which at 0.02 s a step makes 20 steps.
    EXPECT_EQ(s->steps, 20);
}

}  // namespace

namespace {

// g++ 12 once destroyed a co_await's temporaries twice, freeing a shared owner captured by the
// condition one time too many.
TEST(Routine, UntilKeepsAnOwnerCapturedByItsCondition) {
    testing_support::HeadlessApp app;
    auto* owner = Object::create("o")->addComponent<Owner>();
    auto flag = std::make_shared<bool>(false);
    bool passed = false;
    auto gate = [](std::shared_ptr<bool> flag, bool& passed) -> engine::Routine {
        // The condition is a named local, not a temporary of the co_await expression, and holds
        // its own share of the flag.
        auto raised = [flag] { return *flag; };
        co_await engine::until(raised);
        passed = true;
    };
    owner->startRoutine(gate(flag, passed));
    app.step(2);
    *flag = true;
    app.step();
    EXPECT_TRUE(passed);
    // With the routine finished, its parameter and the condition's copy are released, and only the
    // test's own pointer remains. A release too many or too few would change the count.
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
