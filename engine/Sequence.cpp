/*
 * Plays a list of steps, each a tween or a callback, kept in order of start time. The adding
 * methods all go through place, except appendInterval, which only lengthens the timeline. The base
 * Tween keeps the clock and calls render, which walks the steps from the first up to the current
 * time, moving tweens to their own local time and running each callback once a loop.
 */
#include "engine/Sequence.hpp"

#include <algorithm>

#include "engine/BoundCallback.hpp"
#include "engine/Log.hpp"

namespace engine {
Sequence::Sequence(TweenTarget target) : Tween(0, std::move(target)) {
    setEase(Ease::Linear);
}

Sequence& Sequence::append(TweenRef tween) {
    place(duration(), std::move(tween), nullptr);
    return *this;
}

// Adds no step: it moves the end, and sets lastStart_ so that a following join runs alongside the
// pause.
Sequence& Sequence::appendInterval(double seconds) {
    lastStart_ = duration();
    setDuration(duration() + std::max(0.0, seconds));
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    place(duration(), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::join(TweenRef tween) {
    place(lastStart_, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::insert(double at, TweenRef tween) {
    place(std::max(0.0, at), std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::insertCallback(double at, std::function<void()> callback) {
    place(std::max(0.0, at), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::appendCallback(const Tracked* owner, std::function<void()> callback) {
    return appendCallback(boundTo(owner, std::move(callback)));
}

Sequence& Sequence::insertCallback(double at, const Tracked* owner,
                                   std::function<void()> callback) {
    return insertCallback(at, boundTo(owner, std::move(callback)));
}

void Sequence::place(double at, TweenRef tween, std::function<void()> callback) {
    double span = 0;
    if (tween) {
        if (tween.get() == this || tween->nested_) {
            Log::error("tween: a tween can be put in one sequence only, once");
            return;
        }
        tween->nested_ = true;
        tween->resetTimeline();
        span = tween->delay() + tween->duration() * std::max(1, tween->loops());
    } else if (!callback) {
        return;
    }
    // upper_bound puts a step after those with the same start, so ties run in the order they were
    // added.
    auto later = std::upper_bound(steps_.begin(), steps_.end(), at,
                                  [](double t, const Step& step) { return t < step.at; });
    steps_.insert(later, Step{at, std::move(tween), std::move(callback)});
    lastStart_ = at;
    setDuration(std::max(duration(), at + span));
}

void Sequence::render(double loopTime, bool atEnd) {
    if (rewindPending_) {
        rewindSteps();
    }
    const double time = atEnd ? duration() : loopTime;
    const int generation = generation_;
    // Indexes, and copies of what a step holds: a callback may add to this sequence.
    for (size_t i = 0; i < steps_.size(); ++i) {
        const double at = steps_[i].at;
        if (time + kTimeEpsilon < at) {
            return;
        }
        if (const TweenRef tween = steps_[i].tween) {
            // A tween that completed earlier in this loop is left alone until rewindSteps makes it
            // active again.
            if (tween->state_ != State::Active) {
                continue;
            }
            if (!tween->target_.alive()) {
                tween->state_ = State::Killed;
                continue;
            }
            // All loops passed are run, so a long frame loses no time: a step at 2 seconds gets
            // 1.5 when the sequence is at 3.5.
            tween->advanceTo(std::max(0.0, time - at), false);
        } else if (!steps_[i].called) {
            // Marked before the call, so that a callback which completes this sequence, and so
            // renders it again, is not run twice.
            steps_[i].called = true;
            const auto callback = steps_[i].callback;
            callback();
        }
        // The step may have killed, completed or restarted this sequence; the rest of the walk
        // would then belong to an abandoned run.
        if (generation != generation_ || state_ != State::Active) {
            return;
        }
    }
}

void Sequence::rewind() {
    rewindSteps();
}

void Sequence::rewindSteps() {
    rewindPending_ = false;
    // Latest first, so that the earliest tween of a target leaves its start value in place.
    for (size_t i = steps_.size(); i-- > 0;) {
        Step& step = steps_[i];
        step.called = false;
        // Killed tweens stay out of later loops too.
        if (const TweenRef& tween = step.tween; tween && tween->state_ != State::Killed) {
            tween->rewind();
            tween->resetTimeline();
            tween->state_ = State::Active;
        }
    }
}

}  // namespace engine
