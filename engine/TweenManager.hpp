#pragma once
// The world's tweens: stepped once a frame in the tween phase, finished ones dropped.

#include <unordered_map>
#include <vector>

#include "engine/Object.hpp"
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

    /// The same for the tweens of one target (none for an empty target), in the order they
    /// were made; costs as much as that target has tweens.
    template <class Visitor>
    void forEachActiveOf(const TweenTarget& target, Visitor&& visit) const {
        auto found = byTarget_.find(target.identity());
        if (target.empty() || found == byTarget_.end()) {
            return;
        }
        // Indexes into a list that stays put: only the compaction removes from it.
        const std::vector<TweenRef>& list = found->second;
        for (size_t i = 0; i < list.size(); ++i) {
            TweenRef tween = list[i];
            if (tween->isActive() && !tween->isInSequence() && tween->target().matches(target)) {
                visit(tween);
            }
        }
    }

    /// The same for the tweens of an object, its descendants and the components of all of them.
    template <class Visitor>
    void forEachActiveInTree(Object* root, Visitor&& visit) const {
        if (root == nullptr || byTarget_.empty()) {
            return;
        }
        root->visit([&](const Object& o) {
            forEachActiveOf(const_cast<Object*>(&o), visit);
            for (auto& component : o.components()) {
                forEachActiveOf(component.get(), visit);
            }
            return true;
        });
    }

private:
    void compact();
    void unindex(const TweenRef& tween);

    std::vector<TweenRef> tweens_;
    // The tweens held above, by target; those without a target are not indexed.
    std::unordered_map<const void*, std::vector<TweenRef>> byTarget_;
};

}  // namespace engine
