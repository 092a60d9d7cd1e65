/*
 * Steps through the frames on timers: onEnable shows frame 0, and each advance shows the next one
 * and books its successor.
 */
#include "screens/Ani_Sprite.hpp"

#include <functional>

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"

void Ani_Sprite::awake() {
    // Frames 0 and 1 are indexed without a check further on, so a shorter list must not run.
    if (sprites.size() < 2) {
        engine::Log::error("Ani_Sprite on " + object().name() + ": fewer than two frames");
        setEnabled(false);
    }
}

// Animates nothing, as getter and setter are empty; only its duration and completion count.
// Killing by this component ends every such timer.
engine::TweenRef Ani_Sprite::after(double seconds) {
    return engine::Tweens::to(std::function<float()>{}, std::function<void(float)>{}, 0.0f, seconds,
                              this);
}

void Ani_Sprite::onEnable() {
    // A run left from an earlier enable would step the frames twice as often.
    engine::Tweens::kill(this);
    which = 0;
    show(0);
    after(time_startdelay)->onComplete(this, [this] { advance(); });
}

void Ani_Sprite::show(int frame) {
    const std::string& picture = sprites[static_cast<size_t>(frame)];
    if (image) {
        image->setEnabled(true);
        image->picture = picture;
        image->setNativeSize();
    }
    if (sr) {
        sr->setEnabled(true);
        sr->setPicture(picture);
    }
}

void Ani_Sprite::advance() {
    ++which;
    const int last = static_cast<int>(sprites.size()) - 1;
    if (!sprites[static_cast<size_t>(which)].empty()) {
        show(which);
    } else if (image) {
        // The world sprite keeps its last picture.
        image->setEnabled(false);
        image->picture.clear();
    }
    if (which < last) {
        after(time_update)->onComplete(this, [this] { advance(); });
        // With three frames this holds at frame 1: a second timer of equal length switches the
        // object off just when frame 2 is due.
        if (which == last - 1 && !isRepeat && sr) {
            after(time_update)->onComplete(this, [this] { object().setActive(false); });
        }
    } else if (isRepeat) {
        after(time_update)->onComplete(this, [this] {
            // The increment at the top of advance turns -1 into frame 0.
            which = -1;
            advance();
        });
    }
}

void Ani_Sprite::onDestroy() {
    engine::Tweens::kill(this);
}
