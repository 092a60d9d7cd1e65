#pragma once
// A tween: something animated over time (delay, duration, ease, loops, callbacks), stepped by
// the tween manager and bound to a target whose destruction ends it silently. ValueTween<T>
// drives one value through a getter and a setter; a bare Tween is a do-nothing timer.

#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/TweenTarget.hpp"

namespace engine {

class Tween;
using TweenRef = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    /// Made through Tweens, which hands it to the manager.
    explicit Tween(double duration, TweenTarget target = {});
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setDelay(double seconds);
    Tween& setEase(Ease ease);
    /// How many times it runs, each run restarting from the start value; -1 runs for ever.
    Tween& setLoops(int count);
    /// A name that lets Tweens::kill stop some tweens of a target apart from the others.
    Tween& setTag(std::string tag);
    /// Once, when the delay has passed, right after the start value was read.
    Tween& onStart(Callback callback);
    /// At every step after the start, once the new value is set.
    Tween& onUpdate(Callback callback);
    /// At the end of every loop, the last one included.
    Tween& onStepComplete(Callback callback);
    /// When the last loop has ended, or complete() was called.
    Tween& onComplete(Callback callback);
    // The same, bound to owner: a tween often outlives the object or component whose work its
    // callbacks do (it may belong to one of its pieces, or to nothing), and once owner is freed
    // they do nothing.
    Tween& onStart(const Tracked* owner, Callback callback);
    Tween& onUpdate(const Tracked* owner, Callback callback);
    Tween& onStepComplete(const Tracked* owner, Callback callback);
    Tween& onComplete(const Tracked* owner, Callback callback);

    /// Stops it where it is, without its completion.
    void kill();
    /// Jumps to the end value and runs the completion.
    void complete();
    void pause();
    void play();
    /// Goes back to the start value and runs again from the first tween step after this frame,
    /// delay included; also revives a completed tween.
    void restart();

    /// Neither killed nor completed (a paused tween is active).
    bool isActive() const { return state_ == State::Active; }
    bool isPlaying() const { return isActive() && !paused_; }
    /// Seconds run since the delay ended, over all loops.
    double elapsed() const;
    /// Seconds of one loop.
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    int loops() const { return loops_; }
    int completedLoops() const { return loopsDone_; }
    const std::string& tag() const { return tag_; }
    const TweenTarget& target() const { return target_; }
    /// Put in a sequence, which alone drives it from then on.
    bool isInSequence() const { return nested_; }

protected:
    /// Time is summed frame by frame; this absorbs the rounding when it is compared.
    static constexpr double kTimeEpsilon = 1e-9;

    /// Reads the start value: once, the first time the delay has passed.
    virtual void begin() {}
    /// Shows the state loopTime seconds into the current loop; atEnd at the loop's end.
    virtual void render(double /*loopTime*/, bool /*atEnd*/) {}
    /// Puts the start state back, for restart().
    virtual void rewind() {}
    /// A new loop begins after the previous one ended.
    virtual void beginLoop() {}

    /// The eased progress of a loop at loopTime seconds.
    float easedProgress(double loopTime) const;
    bool hasBegun() const { return begun_; }
    void setDuration(double seconds) { duration_ = seconds; }

private:
    friend class TweenManager;
    friend class Sequence;

    enum class State { Active, Completed, Killed };

    /// One tween step of the manager.
    void step(double deltaTime);
    /// Moves the timeline to time (seconds since the first step), running what it passes;
    /// oneLoopAtMost drops the overshoot at a loop's end, as the manager's steps do.
    void advanceTo(double time, bool oneLoopAtMost);
    /// Back to before the first step, keeping the start value already read.
    void resetTimeline();
    int effectiveLoops() const;
    // A bound callback's owner is watched from its slot rather than wrapped in with it: the
    // wrapper would outgrow the callback's own storage, and tweens made at every hit would
    // allocate it each time.
    struct CallbackSlot {
        Callback callback;
        std::weak_ptr<void> ownerLife;  // empty for a null owner, which counts as gone
        bool bound = false;
        int version = 0;  // bumped when set, so a callback that replaces itself is not restored
        void set(Callback c) { set(std::move(c), {}, false); }
        void set(Callback c, std::weak_ptr<void> life, bool isBound) {
            callback = std::move(c);
            ownerLife = std::move(life);
            bound = isBound;
            ++version;
        }
        /// Unbound, or bound to an owner that still lives.
        bool runs() const { return callback && !(bound && ownerLife.expired()); }
    };

    /// Runs a callback that may replace itself, kill or restart this tween, or make others.
    static void fire(CallbackSlot& slot);

    // The callbacks few tweens set, kept apart: the battle makes several tweens at every hit,
    // and what each one weighs is memory written that a thousand units no longer find cached.
    struct RareCallbacks {
        CallbackSlot onStart, onUpdate, onStepComplete;
    };
    using RareSlot = CallbackSlot RareCallbacks::*;
    /// The slot, made when a callback is first set in any of them.
    CallbackSlot& rare(RareSlot slot);
    void fire(RareSlot slot);

    double duration_;
    double delay_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    std::string tag_;
    TweenTarget target_;
    std::unique_ptr<RareCallbacks> rare_;
    CallbackSlot onComplete_;

    State state_ = State::Active;
    bool paused_ = false;
    bool begun_ = false;     // the start value was read (once in the tween's life)
    bool started_ = false;   // the delay of this run has passed
    bool anchored_ = false;  // had its first step: time counts from it
    bool nested_ = false;
    bool registered_ = false;  // held by the manager
    long armedFrame_ = 0;      // the frame that made or restarted it does not step it
    int generation_ = 0;       // bumped by kill, complete and restart to stop a step midway
    int loopsDone_ = 0;
    double clock_ = 0;  // seconds since the first step, delay included
};

namespace tween_detail {
inline float mix(float a, float b, float t) {
    return lerp(a, b, t);
}
inline Vec2 mix(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
inline Vec3 mix(Vec3 a, Vec3 b, float t) {
    return lerp(a, b, t);
}
inline Color mix(Color a, Color b, float t) {
    return lerp(a, b, t);
}
inline float add(float a, float b) {
    return a + b;
}
inline Vec2 add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace tween_detail

/// A tween of one value of type T (float, Vec2, Vec3 or Color) read and written through
/// functions; the setter runs only while the target lives.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// With relative, end is an offset from the start value instead of the value to reach.
    ValueTween(Getter get, Setter set, T end, double duration, TweenTarget target = {},
               bool relative = false)
        : Tween(duration, std::move(target)),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          offset_(end),
          relative_(relative) {}

    /// The value last set; from the start on, it is the start value until the first change.
    T value() const { return value_; }
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void begin() override {
        start_ = get_ ? get_() : T{};
        if (relative_) {
            end_ = tween_detail::add(start_, offset_);
        }
        value_ = start_;
    }
    void render(double loopTime, bool atEnd) override {
        put(atEnd ? end_ : tween_detail::mix(start_, end_, easedProgress(loopTime)));
    }
    void rewind() override {
        if (hasBegun() && target().alive()) {
            put(start_);
        }
    }

private:
    void put(T v) {
        value_ = v;
        if (set_) {
            set_(v);
        }
    }

    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    T offset_;
    T value_{};
    bool relative_;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace engine
