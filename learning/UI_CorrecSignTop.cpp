/*
 * Plays one showing of the sign as overlapping tweens that onEnable queues all at once: backdrop,
 * sign and ring come in, hold, and leave on fixed delays. A timer then fades the backdrop and
 * switches the object off. onDisable puts sign, ring and backdrop back to their hidden start
 * state, so the next showing replays from the beginning. Both ends stop the running tweens first,
 * because they write the same scales and alpha.
 */
#include "learning/UI_CorrecSignTop.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

namespace {

constexpr double BackdropInSeconds = 0.2;
constexpr double RingInDelay = 0.1;
constexpr double RingInSeconds = 0.15;
constexpr double SignInSeconds = 0.2;
// All delays count from onEnable: the ring is gone at 0.42 + 0.15 = 0.57 s, the sign at 0.75 s and
// the backdrop at 0.6 + 0.25 = 0.85 s, which is ShowSeconds. Changing a backdrop time means
// changing that constant too.
constexpr double RingOutDelay = 0.42;
constexpr double RingOutSeconds = 0.15;
constexpr double SignOutDelay = 0.45;
constexpr double SignOutSeconds = 0.3;
constexpr double BackdropOutDelay = 0.6;
constexpr double BackdropOutSeconds = 0.25;

}  // namespace

void UI_CorrecSignTop::awake() {
    if (!screen_parts::requireParts(
            *this, "UI_CorrecSignTop",
            {{"RoundTrans", RoundTrans}, {"CG", CG}, {"BackCoverImage", BackCoverImage}})) {
        return;
    }
    // Any other device keeps DefaultScale; onEnable grows the sign to whichever value is set here.
    if (GameManager::TheDevice == ObjectInSceenInfo::iPhoneX) {
        theScale = LongPhoneScale;
    } else if (GameManager::TheDevice == ObjectInSceenInfo::iPad) {
        theScale = TabletScale;
    }
}

// Null when the list is empty, so callers test the result before using it.
engine::Object* UI_CorrecSignTop::ring() const {
    return RoundTrans.empty() ? nullptr : RoundTrans.front().get();
}

void UI_CorrecSignTop::stopMotions() {
    Tweens::kill(&object());
    if (engine::Object* r = ring()) {
        Tweens::kill(r);
    }
    if (BackCoverImage) {
        Tweens::kill(BackCoverImage.get());
    }
}

void UI_CorrecSignTop::onEnable() {
    stopMotions();
    if (CG) {
        CG->alpha = 1;
    }
    object().setLocalScale({0, 0, 1});
    engine::Vec3 p = object().localPosition();
    object().setLocalPosition({0, p.y, p.z});
    if (BackCoverImage) {
        BackCoverImage->object().setActive(true);
        BackCoverImage->setAlpha(0);
        UiTweens::fade(BackCoverImage.get(), 1, BackdropInSeconds);
    }
    if (engine::Object* r = ring()) {
        r->setLocalScale({0, 0, 1});
        Tweens::scale(r, 1, RingInSeconds)->setDelay(RingInDelay).setEase(Ease::OutBack);
        Tweens::scale(r, 0, RingOutSeconds)->setDelay(RingOutDelay).setEase(Ease::InBack);
    }
    // The sign grows until 0.2 s and shrinks from 0.45 s to 0.75 s; the gap keeps the two tweens
    // from driving the same scale together.
    Tweens::scaleTo(&object(), {theScale, theScale, 1}, SignInSeconds)->setEase(Ease::OutBack);
    Tweens::scaleTo(&object(), {0, 0, 1}, SignOutSeconds)
        ->setDelay(SignOutDelay)
        .setEase(Ease::InBack);
    // The timer belongs to the sign, so hiding the sign before the end stops it too.
    PressFeedback::TimerOn(&object(), BackdropOutDelay)->onComplete(this, [this] {
        if (!BackCoverImage) {
            object().setActive(false);
            return;
        }
        UiTweens::fade(BackCoverImage.get(), 0, BackdropOutSeconds)->onComplete(this, [this] {
            object().setActive(false);
        });
    });
}

void UI_CorrecSignTop::onDisable() {
    stopMotions();
    if (CG) {
        CG->alpha = 1;
    }
    engine::Vec3 p = object().localPosition();
    object().setLocalPosition({0, p.y, p.z});
    object().setLocalScale({0, 0, 1});
    if (engine::Object* r = ring()) {
        r->setLocalScale({0, 0, 1});
    }
    if (BackCoverImage) {
        BackCoverImage->object().setActive(false);
    }
}
