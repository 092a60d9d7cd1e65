// Callbacks bound to an owner: tween, sequence and listener callbacks that outlive the object or
// component they work for do nothing once it is freed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Sequence.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Listeners.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Object;
using engine::Tweens;

namespace {

// Checks that a callback bound to an owner goes silent once that owner is freed, while the tween
// or listener list carrying it works on. The tween tests run for an object and for a component as
// owner, each kept alive or destroyed first. Destroying only takes effect at the end of a frame,
// so a frame is stepped before the callbacks are expected to be silent.
struct Owner : engine::Component {};

enum class OwnerKind { Object, Component };

// One case: which sort of owner the callbacks are bound to, and whether it is freed before they
// come due.
struct OwnerCase {
    OwnerKind kind;
    bool destroyedFirst;
};

class OwnerBoundTweenTest : public ::testing::TestWithParam<OwnerCase> {
protected:
    testing_support::HeadlessApp app;
    Object* holder = Object::create("holder");
    Owner* component = holder->addComponent<Owner>();

    // Object and Owner pointers have no common type of their own, so one branch is cast to the
    // shared base and the other converts to it.
    const engine::Tracked* owner() const {
        return GetParam().kind == OwnerKind::Object ? static_cast<const engine::Tracked*>(holder)
                                                    : component;
    }
    // In the component case the holder stays alive, so it is the component's own end that must
    // silence the callbacks.
    void destroyOwner() {
        if (GetParam().kind == OwnerKind::Object) {
            Object::destroy(holder);
        } else {
            engine::Component::destroy(component);
        }
        app.step();  // freed at the end of the frame
    }
};

TEST_P(OwnerBoundTweenTest, CallbacksRunOnlyWhileTheOwnerLives) {
    std::vector<std::string> calls;
    // A timer that belongs to no object, so it runs on whether the owner lives or not.
    auto timer = Tweens::timer(0.1);
    // The delay of 0.05 and two loops of 0.1 end after 0.25 seconds, well within the one second
    // advanced below.
    timer->setDelay(0.05)
        .setLoops(2)
        .onStart(owner(), [&] { calls.push_back("start"); })
        .onUpdate(owner(), [&] { calls.push_back("update"); })
        .onStepComplete(owner(), [&] { calls.push_back("step"); })
        .onComplete(owner(), [&] { calls.push_back("complete"); });
    auto sequence = Tweens::sequence();
    sequence->appendInterval(0.1).appendCallback(owner(), [&] { calls.push_back("sequence"); });
    if (GetParam().destroyedFirst) {
        destroyOwner();
    }
    app.advance(1);

    // Both finish in either case: a freed owner silences the callbacks but does not stop the
    // tween.
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(sequence->isActive());
    if (GetParam().destroyedFirst) {
        EXPECT_TRUE(calls.empty());
    } else {
        // Only presence is checked, since the number of updates depends on how many frames were
        // run.
        for (const char* call : {"start", "update", "step", "complete", "sequence"}) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
        }
    }
}

TEST_P(OwnerBoundTweenTest, ACompletionCalledByHandFollowsTheSameRule) {
    bool completed = false;
    // Five seconds is far longer than the single frame destroyOwner may step, so only the call to
    // complete can end it.
    auto timer = Tweens::timer(5);
    timer->onComplete(owner(), [&] { completed = true; });
    if (GetParam().destroyedFirst) {
        destroyOwner();
    }
    timer->complete();
    EXPECT_EQ(completed, !GetParam().destroyedFirst);
}

INSTANTIATE_TEST_SUITE_P(Owners, OwnerBoundTweenTest,
                         ::testing::Values(OwnerCase{OwnerKind::Object, false},
                                           OwnerCase{OwnerKind::Object, true},
                                           OwnerCase{OwnerKind::Component, false},
                                           OwnerCase{OwnerKind::Component, true}));

TEST(OwnerBoundListeners, OneWhoseOwnerIsGoneIsSkippedAndDroppedTheOthersStillRun) {
    testing_support::HeadlessApp app;
    Object* kept = Object::create("kept");
    Object* gone = Object::create("gone");
    engine::Listeners<int> listeners;
    std::vector<std::string> calls;
    listeners.add(kept, [&](int v) { calls.push_back("kept" + std::to_string(v)); });
    listeners.add(gone, [&](int v) { calls.push_back("gone" + std::to_string(v)); });
    listeners.add([&](int v) { calls.push_back("free" + std::to_string(v)); });

    listeners.invoke(1);
    Object::destroy(gone);
    // The object is freed only at the end of this frame; without the step the second call could
    // still find it alive.
    app.step();
    listeners.invoke(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"kept1", "gone1", "free1", "kept2", "free2"}));
    // The second call also removed the freed owner's listener, leaving the bound "kept" and the
    // one without an owner.
    EXPECT_EQ(listeners.size(), 2u);
}

}  // namespace
