/*
 * Turns a running clock into a frame index and hands that frame's picture name to the
 * SpriteRenderer on the same object. play() picks the clip and sets the clock, update() advances
 * it, and both end in showFrame(), which also stops a clip that does not loop.
 */
#include "engine/world/FrameAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/world/SpriteRenderer.hpp"

namespace engine {
namespace {

// Frame times are sums of frame lengths; this keeps a sum that should land on a frame's start
// from falling just short of it.
constexpr double kFrameEpsilon = 1e-6;

}  // namespace

void FrameAnimation::addClip(FrameClip clip) {
    clips_.push_back(std::move(clip));
}

// The first clip of a name wins. The pointer leads into clips_, so a later addClip() may
// invalidate it.
FrameClip* FrameAnimation::clip(std::string_view name) {
    auto it = std::find_if(clips_.begin(), clips_.end(),
                           [name](const FrameClip& c) { return c.name == name; });
    return it != clips_.end() ? &*it : nullptr;
}

const FrameClip* FrameAnimation::currentClip() const {
    return current_ >= 0 ? &clips_[static_cast<size_t>(current_)] : nullptr;
}

bool FrameAnimation::play(std::string_view name, float startFraction) {
    FrameClip* found = clip(name);
    if (found == nullptr) {
        return false;
    }
    // Kept as an index, which stays valid when clips_ grows and reallocates.
    current_ = static_cast<int>(found - clips_.data());
    const double length =
        found->framesPerSecond > 0 ? found->frames.size() / found->framesPerSecond : 0;
    // Six frames at 12 a second last 0.5 seconds, so a fraction of 0.5 starts at 0.25 seconds, on
    // frame 3.
    time_ = std::clamp(static_cast<double>(startFraction), 0.0, 1.0) * length;
    playing_ = true;
    showFrame();
    return true;
}

void FrameAnimation::onEnable() {
    if (!playing_ && playOnEnable && !clips_.empty()) {
        play(clips_.front().name);
    }
}

void FrameAnimation::update() {
    if (!playing_) {
        return;
    }
    const FrameClip& clip = clips_[static_cast<size_t>(current_)];
    time_ += Time::deltaTime() * clip.speed * speed;
    showFrame();
}

void FrameAnimation::showFrame() {
    const FrameClip& clip = clips_[static_cast<size_t>(current_)];
    const int count = static_cast<int>(clip.frames.size());
    // Leaving here also keeps the modulo below from dividing by zero.
    if (count == 0) {
        playing_ = false;
        return;
    }
    // A negative speed can take the clock below zero; the first frame is then held.
    int index =
        std::max(0, static_cast<int>(std::floor(time_ * clip.framesPerSecond + kFrameEpsilon)));
    if (clip.loop) {
        index %= count;
    } else if (index >= count) {
        index = count - 1;
        playing_ = false;
    }
    frameIndex_ = index;
    if (auto* sprite = object().getComponent<SpriteRenderer>()) {
        sprite->setPicture(clip.frames[static_cast<size_t>(index)]);
    }
}

}  // namespace engine
