/*
 * Moves a tween along its clock and fires its callbacks. The manager calls step, which adds the
 * frame's time and passes it to advanceTo; a Sequence calls advanceTo directly for the tweens it
 * holds. There the delay is waited out, begin reads the start value, and render shows each
 * position until the last loop completes. Setters and callbacks may kill, complete or restart the
 * tween while it is being moved, so generation_ and state_ are checked again after such calls.
 */
#include "engine/Tween.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/TweenManager.hpp"

namespace engine {
namespace {

// A null owner gives an empty pointer, which reads as expired, so a callback bound to null does
// not run.
std::weak_ptr<void> lifeOf(const Tracked* owner) {
    return owner != nullptr ? owner->lifeToken() : std::weak_ptr<void>{};
}

}  // namespace

Tween::Tween(double duration, TweenTarget target)
    : duration_(std::max(0.0, duration)), target_(std::move(target)) {}

Tween& Tween::setDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

// Zero becomes one run, and every negative count becomes -1, endless.
Tween& Tween::setLoops(int count) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    return *this;
}

Tween& Tween::setTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

// Setting a callback replaces the previous one along with its owner. The unbound form runs
// whatever has been freed.
Tween& Tween::onStart(Callback callback) {
    rare(&RareCallbacks::onStart).set(std::move(callback));
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    rare(&RareCallbacks::onUpdate).set(std::move(callback));
    return *this;
}

Tween& Tween::onStepComplete(Callback callback) {
    rare(&RareCallbacks::onStepComplete).set(std::move(callback));
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    onComplete_.set(std::move(callback));
    return *this;
}

Tween& Tween::onStart(const Tracked* owner, Callback callback) {
    rare(&RareCallbacks::onStart).set(std::move(callback), lifeOf(owner), true);
    return *this;
}

Tween& Tween::onUpdate(const Tracked* owner, Callback callback) {
    rare(&RareCallbacks::onUpdate).set(std::move(callback), lifeOf(owner), true);
    return *this;
}

Tween& Tween::onStepComplete(const Tracked* owner, Callback callback) {
    rare(&RareCallbacks::onStepComplete).set(std::move(callback), lifeOf(owner), true);
    return *this;
}

Tween& Tween::onComplete(const Tracked* owner, Callback callback) {
    onComplete_.set(std::move(callback), lifeOf(owner), true);
    return *this;
}

// Works on a nested tween too. The new generation stops an advanceTo or complete that is in
// progress further up the call stack.
void Tween::kill() {
    if (state_ == State::Active) {
        state_ = State::Killed;
        ++generation_;
    }
}

void Tween::complete() {
    if (state_ != State::Active || nested_) {
        return;
    }
    // The callbacks below may drop the last other reference to this tween.
    const TweenRef keep = weak_from_this().lock();
    const int generation = ++generation_;
    if (!target_.alive()) {
        state_ = State::Killed;
        return;
    }
    // Completing during the delay still reads the start value first, since a relative end is
    // computed from it.
    if (!begun_) {
        begun_ = true;
        begin();
        fire(&RareCallbacks::onStart);
        if (generation != generation_ || state_ != State::Active) {
            return;
        }
    }
    started_ = true;
    anchored_ = true;
    render(duration_, true);
    if (generation != generation_ || state_ != State::Active) {
        return;
    }
    // Counts the remaining loops as done: with 3 loops and 1 done it gives 3, while an endless
    // tween with 4 done gets 5. For delay 0.5 and duration 2, three loops put the clock at 6.5,
    // and elapsed gives 6.
    loopsDone_ = std::max(loopsDone_ + 1, loops_);
    clock_ = delay_ + duration_ * loopsDone_;
    // Set before the callback, which may restart the tween and make it active again.
    state_ = State::Completed;
    fire(onComplete_);
}

void Tween::pause() {
    if (!nested_) {
        paused_ = true;
    }
}

void Tween::play() {
    if (!nested_) {
        paused_ = false;
    }
}

void Tween::restart() {
    if (state_ == State::Killed || nested_) {
        return;
    }
    const TweenRef keep = weak_from_this().lock();  // the setter that rewinds may drop it
    ++generation_;
    rewind();
    resetTimeline();
    state_ = State::Active;
    paused_ = false;
    // A tween the manager still holds only has to sit out this frame; one it has let go is handed
    // back to it.
    if (registered_) {
        armedFrame_ = Time::frameCount();
    } else if (keep) {
        TweenManager::instance().add(keep);
    }
}

double Tween::elapsed() const {
    return started_ ? std::max(0.0, clock_ - delay_) : 0.0;
}

float Tween::easedProgress(double loopTime) const {
    // Avoids dividing by zero: a tween without length is at its end at once.
    if (duration_ <= 0) {
        return 1;
    }
    return evaluate(ease_, static_cast<float>(std::clamp(loopTime / duration_, 0.0, 1.0)));
}

void Tween::step(double deltaTime) {
    if (state_ != State::Active || nested_) {
        return;
    }
    // Checked before the pause, so a paused tween also ends when its target is gone.
    if (!target_.alive()) {
        state_ = State::Killed;  // ends silently with its target
        return;
    }
    if (paused_ || armedFrame_ == Time::frameCount()) {
        return;
    }
    // Time counts from the first step: that step itself adds nothing.
    const double time = anchored_ ? clock_ + deltaTime : 0.0;
    anchored_ = true;
    advanceTo(time, true);
}

// Each loop end passed is rendered exactly before the next loop begins. With delay 1, duration 2,
// 3 loops and time 5.5, the loops ending at 3 and 5 are finished and the third is shown at 0.5.
void Tween::advanceTo(double time, bool oneLoopAtMost) {
    const int generation = generation_;
    // The generation catches a restart, which leaves the state active.
    auto interrupted = [&] { return generation != generation_ || state_ != State::Active; };
    clock_ = time;
    if (!started_) {
        if (time + kTimeEpsilon < delay_) {
            return;
        }
        started_ = true;
        // begun_ outlives resetTimeline, so after a restart the start value is not read again and
        // onStart does not fire a second time.
        if (!begun_) {
            begun_ = true;
            begin();
            fire(&RareCallbacks::onStart);
            if (interrupted()) {
                return;
            }
        }
    }
    const int loops = effectiveLoops();
    for (;;) {
        const double loopStart = delay_ + duration_ * loopsDone_;
        const double loopEnd = loopStart + duration_;
        if (time + kTimeEpsilon < loopEnd) {
            render(time - loopStart, false);
            if (!interrupted()) {
                fire(&RareCallbacks::onUpdate);
            }
            return;
        }
        render(duration_, true);
        if (interrupted()) {
            return;
        }
        fire(&RareCallbacks::onUpdate);
        if (interrupted()) {
            return;
        }
        ++loopsDone_;
        fire(&RareCallbacks::onStepComplete);
        if (interrupted()) {
            return;
        }
        // An endless count of -1 never gets here.
        if (loops >= 0 && loopsDone_ >= loops) {
            state_ = State::Completed;
            fire(onComplete_);
            return;
        }
        beginLoop();
        if (interrupted()) {
            return;
        }
        if (oneLoopAtMost) {
            // With duration 1 and a clock of 1.01, the clock goes back to 1, so the next loop
            // begins exactly at its start.
            clock_ = loopEnd;  // the next loop starts from this step, the overshoot dropped
            return;
        }
    }
}

void Tween::resetTimeline() {
    started_ = false;
    anchored_ = false;
    loopsDone_ = 0;
    clock_ = 0;
}

// Matches the single run that Sequence::place reserves for an endless tween. It also lets
// advanceTo finish when such a tween has no length.
int Tween::effectiveLoops() const {
    return nested_ && loops_ < 0 ? 1 : loops_;
}

void Tween::fire(CallbackSlot& slot) {
    if (!slot.runs()) {
        return;
    }
    // Run it moved out of its slot: it may set another in its place while it runs.
    Callback running = std::move(slot.callback);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly. While
    // the callback runs, firing the same slot again does nothing.
    slot.callback = nullptr;
    const int version = slot.version;
    running();
    // An unchanged version means nothing was set meanwhile, even to an empty callback, so the old
    // one goes back.
    if (slot.version == version) {
        slot.callback = std::move(running);
    }
}

Tween::CallbackSlot& Tween::rare(RareSlot slot) {
    if (!rare_) {
        rare_ = std::make_unique<RareCallbacks>();
    }
    return (*rare_).*slot;
}

void Tween::fire(RareSlot slot) {
    if (rare_) {
        fire((*rare_).*slot);
    }
}

// The header declares these four extern, so their code must be instantiated here for the program
// to link.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace engine
