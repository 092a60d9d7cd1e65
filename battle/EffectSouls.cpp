/*
 * Runs two short-lived effects that start once and remove themselves. The first lays out a fixed
 * schedule of tweens per puff and leaves the removal to a separate timer. The second ties its
 * removal to the end of its rise, while its wings beat in a loop that flap keeps going by calling
 * itself at the end of each beat. That loop has no end of its own, so the rise's completion has to
 * stop it.
 */
#include "battle/EffectSouls.hpp"

#include "engine/Ease.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;

namespace {

engine::TweenRef turnTo(engine::Object* o, float degrees, double seconds) {
    return Tweens::to([o] { return o->localRotationZ(); },
                      [o](float z) { o->setLocalRotationZ(z); }, degrees, seconds, o);
}

}  // namespace

// ---- A fallen hero ----

void Effect_Soul_Me::awake() {
    screen_parts::requireParts(*this, "Effect_Soul_Me", {{"smokes", smokes}});
}

void Effect_Soul_Me::start() {
    // One puff's schedule in seconds: it grows from 0.02 to 0.12, flies to FarX from 0.01 to 0.21,
    // drifts on to LastX until 0.31 and shrinks from 0.225 to 0.4. All of it fits within
    // LifeSeconds, 0.5; longer steps need a longer life too.
    for (const auto& smoke : smokes) {
        engine::Object* puff = smoke.get();
        puff->setLocalScale({StartSize, StartSize, 1});
        Tweens::scale(puff, PuffSize, GrowSeconds)
            ->setDelay(GrowDelay)
            .setEase(engine::Ease::OutBack);
        Tweens::moveLocalX(puff, NearX, NearSeconds);
        // The longer throw takes over from the short one at once, so the puff shoots out.
        Tweens::moveLocalX(puff, FarX, FarSeconds)->setDelay(FarDelay).onComplete(this, [puff] {
            Tweens::moveLocalX(puff, LastX, LastSeconds);
        });
        Tweens::scale(puff, 0, ShrinkSeconds)->setDelay(ShrinkDelay);
    }
    engine::Object* o = &object();
    PressFeedback::TimerOn(o, LifeSeconds)->onComplete(this, [o] {
        o->setActive(false);
        engine::Object::destroy(o);
    });
}

void Effect_Soul_Me::onDestroy() {
    Tweens::killTree(&object());
}

// ---- A fallen enemy ----

void Effect_Soul_Enemy::awake() {
    // Without its parts the effect stops here, before the loop below reaches through the sprite
    // handles.
    if (!screen_parts::requireParts(*this, "Effect_Soul_Enemy",
                                    {{"sr", sr},
                                     {"wing1Trans", wing1Trans},
                                     {"wing2Trans", wing2Trans},
                                     {"trans", trans}})) {
        return;
    }
    // The sprites begin invisible, so the fade in start() rises from nothing.
    for (const auto& sprite : sr) {
        sprite->setAlpha(0);
    }
}

void Effect_Soul_Enemy::start() {
    engine::Object* body = trans.get();
    // The target is relative to where the body stands now, so the ghost rises 16 units from any
    // starting height.
    Tweens::moveLocalY(body, body->localPosition().y + Rise, RiseSeconds)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] {
            // The wings are stopped before the object goes, or a finished beat would start the
            // next one. A handle that no longer holds its part is passed over.
            for (const auto& part : {trans, wing1Trans, wing2Trans}) {
                if (part) {
                    Tweens::kill(part.get());
                }
            }
            engine::Object::destroy(&object());
        });
    // Seen from 0.2 seconds, the ghost is gone again at 2.3 + 1 = 3.3, well before the rise ends
    // at 6 and removes it.
    for (const auto& sprite : sr) {
        engine::SpriteTweens::fade(sprite.get(), ShownAlpha, FadeInSeconds);
        engine::SpriteTweens::fade(sprite.get(), 0, FadeOutSeconds)->setDelay(FadeOutDelay);
    }
    flap();
}

// With wavetime 0.3 the wings open to 50 and -50 by 0.3 seconds and fold to 20 and -20 by 0.6.
// Just one of the four turns calls flap again; a second such call would double the number of
// running beats each time.
void Effect_Soul_Enemy::flap() {
    turnTo(wing1Trans.get(), WingUp, wavetime);
    turnTo(wing2Trans.get(), -WingUp, wavetime);
    turnTo(wing1Trans.get(), WingDown, wavetime)->setDelay(wavetime);
    turnTo(wing2Trans.get(), -WingDown, wavetime)->setDelay(wavetime).onComplete(this, [this] {
        flap();
    });
}

void Effect_Soul_Enemy::onDestroy() {
    Tweens::killTree(&object());
}
