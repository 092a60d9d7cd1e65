#pragma once
// A timeline of tweens, pauses and callbacks, played as one tween.

#include <functional>
#include <vector>

#include "engine/Tween.hpp"

namespace engine {

/// A tween put in a sequence is driven by the sequence alone: the manager no longer steps it
/// and its own controls do nothing (kill still takes it out of the timeline). Set a tween's
/// delay and loops before putting it in; endless loops count as one there. The timeline runs
/// linearly; eases belong to the tweens in it.
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget target = {});

    /// Runs the tween after everything already in the sequence.
    Sequence& append(TweenRef tween);
    /// Waits, after everything already in the sequence.
    Sequence& appendInterval(double seconds);
    /// Calls back, after everything already in the sequence.
    Sequence& appendCallback(std::function<void()> callback);
    /// Runs the tween together with the last tween, interval or callback added.
    Sequence& join(TweenRef tween);
    /// Runs the tween at the given seconds from the start of the sequence.
    Sequence& insert(double at, TweenRef tween);
    Sequence& insertCallback(double at, std::function<void()> callback);
    /// The same, doing nothing once owner has been freed.
    Sequence& appendCallback(const Tracked* owner, std::function<void()> callback);
    Sequence& insertCallback(double at, const Tracked* owner, std::function<void()> callback);

protected:
    void render(double loopTime, bool atEnd) override;
    void rewind() override;
    // The steps go back to their start when the next loop first renders, so the step that ended
    // a loop shows its end, as a single tween's loop does.
    void beginLoop() override { rewindPending_ = true; }

private:
    struct Step {
        double at;
        TweenRef tween;
        std::function<void()> callback;
        bool called = false;
    };

    void place(double at, TweenRef tween, std::function<void()> callback);
    void rewindSteps();

    std::vector<Step> steps_;  // ordered by start time, then by when they were added
    double lastStart_ = 0;
    bool rewindPending_ = false;
};

}  // namespace engine
