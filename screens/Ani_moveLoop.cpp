/*
 * Moves its own object in linear legs after a start delay, each leg starting the next when it
 * completes. Enabling places the object at its starting point again, and disabling kills the
 * tweens on it.
 */
#include "screens/Ani_moveLoop.hpp"

#include "engine/Object.hpp"
#include "screens/PressFeedback.hpp"

void Ani_moveLoop::onEnable() {
    engine::Tweens::kill(&object());
    // Without an axis nothing moves; with both set, x wins here as in reach and moveTo.
    if (!isMoveX && !isMoveY) {
        return;
    }
    engine::Vec3 p = object().localPosition();
    (isMoveX ? p.x : p.y) = isBackAndForth ? reach() : 0;
    object().setLocalPosition(p);
    PressFeedback::TimerOn(&object(), startdelay_time)->onComplete(this, [this] { move(); });
}

engine::Tweens::FloatTween Ani_moveLoop::moveTo(float at, double seconds) {
    auto tween = isMoveX ? engine::Tweens::moveLocalX(&object(), at, seconds)
                         : engine::Tweens::moveLocalY(&object(), at, seconds);
    tween->setEase(engine::Ease::Linear);
    return tween;
}

void Ani_moveLoop::move() {
    const float c = reach();
    if (isBackAndForth) {
        // With a reach of 50 the object starts at 50, goes to -50 and returns, so a round takes
        // twice the leg time.
        moveTo(-c, time)->onComplete(this, [this, c] {
            moveTo(c, time)->onComplete(this, [this] {
                if (isRepeat) {
                    move();
                }
            });
        });
        return;
    }
    // The zero-length move jumps back to 0 before each one-way run.
    moveTo(0, 0)->onComplete(this, [this, c] {
        moveTo(c, time)->onComplete(this, [this] {
            if (isRepeat) {
                move();
            }
        });
    });
}

void Ani_moveLoop::onDisable() {
    engine::Tweens::kill(&object());
}
