#pragma once
// The world's tweens: stepped once a frame in the tween phase, finished ones dropped.

#include <vector>

#include "engine/Tween.hpp"
#include "engine/World.hpp"

namespace engine {

class TweenManager : public WorldService {
public:
    static TweenManager& instance();

    void onFrame(FramePhase phase, double deltaTime) override;
    /// Takes the tween into the world; it starts at the first tween step after this frame.
    void add(const TweenRef& tween);
    /// Steps every tween once.
    void step(double deltaTime);
    /// Tweens not yet finished, paused ones included, sequences counting as one.
    int countActive() const;

    /// Calls visit with every active tween the manager steps (not those in sequences).
    template <class Visitor>
    void forEachActive(Visitor&& visit) const {
        // Indexes, not iterators: a visitor may make tweens.
        for (size_t i = 0; i < tweens_.size(); ++i) {
            TweenRef tween = tweens_[i];
            if (tween->isActive() && !tween->isInSequence()) {
                visit(tween);
            }
        }
    }

private:
    void compact();

    std::vector<TweenRef> tweens_;
};

}  // namespace engine
