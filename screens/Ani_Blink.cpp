/*
 * Runs an endless chain of tweens: cycle opens the eye fully, starts leg 0 and a timer, and the
 * end of the timer calls cycle again.
 */
#include "screens/Ani_Blink.hpp"

#include "engine/Tweens.hpp"
#include "screens/RequiredParts.hpp"

namespace {
constexpr int BlinkLegs = 4;
}

void Ani_Blink::awake() {
    screen_parts::requireParts(*this, "Ani_Blink", {{"trans", trans}});
}

void Ani_Blink::onEnable() {
    if (trans) {
        cycle();
    }
}

// Tweens are killed by object, so this ends the height legs and the width tween that serves as the
// timer.
void Ani_Blink::stop() {
    engine::Tweens::kill(trans.get());
    if (eyeballTrans) {
        engine::Tweens::kill(eyeballTrans.get());
    }
}

void Ani_Blink::cycle() {
    stop();
    if (eyeballTrans) {
        const engine::Vec3 s = eyeballTrans->localScale();
        eyeballTrans->setLocalScale({s.x, 1, s.z});
    }
    const engine::Vec3 s = trans->localScale();
    trans->setLocalScale({s.x, 1, s.z});
    engine::Tweens::scaleY(trans.get(), 1, 0)->onComplete(this, [this] {
        leg(0);
        // The width stays as it is: this only times the next cycle, which cuts a blink still
        // under way.
        engine::Tweens::scaleX(trans.get(), trans->localScale().x, blink_spacetime)
            ->onComplete(this, [this] { cycle(); });
    });
}

// With the default times the four legs take 4 x 0.1 = 0.4 seconds, which leaves about 2.6 of the 3
// seconds with the eye open.
void Ani_Blink::leg(int index) {
    const bool closing = index % 2 == 0;
    if (eyeballTrans) {
        engine::Tweens::scaleY(eyeballTrans.get(), closing ? EyeballClosedHeight : 1, blink_time);
    }
    // The next leg hangs on the lid's tween because the eyeball may be absent.
    engine::Tweens::scaleY(trans.get(), closing ? ClosedHeight : 1, blink_time)
        ->onComplete(this, [this, index] {
            if (index + 1 < BlinkLegs) {
                leg(index + 1);
            }
        });
}

void Ani_Blink::onDisable() {
    if (trans) {
        stop();
    }
}
