/*
 * Holds registered tweens in one list and, when they have a target, also in an index keyed by the
 * target's address. The world's tween phase steps the list, and the compaction that ends each step
 * is where tweens leave both places. Until then finished tweens stay in the list, so walks over it
 * must skip them.
 */
#include "engine/TweenManager.hpp"

#include "engine/Time.hpp"

namespace engine {

TweenManager& TweenManager::instance() {
    return World::instance().service<TweenManager>();
}

void TweenManager::onFrame(FramePhase phase, double deltaTime) {
    if (phase == FramePhase::Tweens) {
        step(deltaTime);
    }
}

void TweenManager::add(const TweenRef& tween) {
    // The registered_ flag keeps a tween in the list once however often it is added.
    if (!tween || tween->registered_ || tween->nested_) {
        return;
    }
    tween->registered_ = true;
    tween->armedFrame_ = Time::frameCount();
    tweens_.push_back(tween);
    if (!tween->target().empty()) {
        byTarget_[tween->target().identity()].push_back(tween);
    }
}

void TweenManager::step(double deltaTime) {
    // Tweens made during the step wait for the next one. Nothing leaves the list before the
    // compaction, so a raw pointer stays valid even if the list grows.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        tweens_[i].get()->step(deltaTime);
    }
    compact();
}

int TweenManager::countActive() const {
    int count = 0;
    forEachActive([&](const TweenRef&) { ++count; });
    return count;
}

void TweenManager::compact() {
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenRef& tween = tweens_[i];
        // A tween nested after it was added leaves here too. Survivors keep their order: with A,
        // B, C and B finished, C moves to slot 1 and the resize cuts to 2.
        if (tween->isActive() && !tween->nested_) {
            if (kept != i) {
                tweens_[kept] = std::move(tween);
            }
            ++kept;
        } else {
            tween->registered_ = false;
            unindex(tween);
        }
    }
    tweens_.resize(kept);
}

void TweenManager::unindex(const TweenRef& tween) {
    auto found = byTarget_.find(tween->target().identity());
    if (found == byTarget_.end()) {
        return;
    }
    std::erase(found->second, tween);
    // Drops the emptied list, so that the index does not gather the addresses of past targets.
    if (found->second.empty()) {
        byTarget_.erase(found);
    }
}

}  // namespace engine
