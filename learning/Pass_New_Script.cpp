/*
 * Plays the unlocking of a button as a chain of tweens. Each showing puts the parts back to their
 * starting look, sends off the active rewards, then starts the lock, at once or after a wait. The
 * end of the lock's shake starts the shine and the shackle together; the shackle leads to the
 * white flash, and the flash to Finish. The shake, drop, shine and shackle are timed in steps of
 * time_rotate, so changing it shifts them all.
 */
#include "learning/Pass_New_Script.hpp"

#include <functional>

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {

using screen_parts::setShown;

const std::string kUnlockSound = "magic01";
const std::string kPassedSound = "correct5";

void setLocalX(engine::Object* o, float x) {
    engine::Vec3 p = o->localPosition();
    p.x = x;
    o->setLocalPosition(p);
}

void setLocalY(engine::Object* o, float y) {
    engine::Vec3 p = o->localPosition();
    p.y = y;
    o->setLocalPosition(p);
}

}  // namespace

void Pass_New_Script::awake() {
    // PassedRectTrans is left out of this list because the mark is optional; Finish copes without
    // it.
    screen_parts::requireParts(*this, "Pass_New_Script",
                               {{"BgImage", BgImage},
                                {"LockTrans", LockTrans},
                                {"LockTopTrans", LockTopTrans},
                                {"GO", GO},
                                {"CG", CG},
                                {"ShineGO", ShineGO},
                                {"ShineImages", ShineImages},
                                {"ShineTrans", ShineTrans},
                                {"WhiteImage", WhiteImage},
                                {"Reward_GO", Reward_GO}});
}

// With degree_rotate at 20 this gives 15, -15, 18, -18, then 20 and -20 three times, then 0. The
// swing widens, and the closing 0 leaves the lock upright. Eleven steps of 0.07 s take 0.77 s.
std::vector<float> Pass_New_Script::ShakeAngles() const {
    const float d = degree_rotate;
    return {d - 5, 5 - d, d - 2, 2 - d, d, -d, d, -d, d, -d, 0};
}

void Pass_New_Script::onEnable() {
    // Reset has to come first: it stops running tweens, while the calls below start new ones.
    Reset();
    PlayRewards();
    bool anyReward = false;
    for (const auto& reward : Reward_GO) {
        anyReward = anyReward || (reward && reward->activeSelf());
    }
    if (!anyReward) {
        PlayLock();
        return;
    }
    if (LockTrans) {
        PressFeedback::TimerOn(LockTrans.get(), LockDelayWithRewards)->onComplete(this, [this] {
            PlayLock();
        });
    }
}

// Also undoes what Finish leaves behind: the shackle and background are shown again, CG is opaque
// and the mark is scaled to nothing.
void Pass_New_Script::Reset() {
    // A showing that interrupts the last one starts from a clean slate.
    Tweens::killTree(&object());
    if (WhiteImage) {
        WhiteImage->setAlpha(0);
    }
    if (PassedRectTrans) {
        PassedRectTrans->setLocalScale({0, 0, 0});
    }
    if (CG) {
        CG->alpha = 1;
    }
    if (LockTrans) {
        setLocalY(LockTrans.get(), LockRestY);
        LockTrans->setLocalRotationZ(0);
    }
    if (LockTopTrans) {
        setLocalY(LockTopTrans.get(), ShackleClosedY);
    }
    setShown(LockTopTrans, true);
    if (BgImage) {
        BgImage->object().setActive(true);
    }
    setShown(ShineGO, false);
    for (const auto& image : ShineImages) {
        if (image) {
            image->setAlpha(0);
        }
    }
    for (const auto& trans : ShineTrans) {
        if (trans) {
            setLocalX(trans.get(), ShineStartX);
        }
    }
}

// Skips rewards that their owner left inactive. The rise runs from 0.2 to 0.7 s and the fade from
// 0.65 to 0.75 s, which is when onEnable lets the lock start.
void Pass_New_Script::PlayRewards() {
    for (const auto& reward : Reward_GO) {
        if (!reward || !reward->activeSelf()) {
            continue;
        }
        if (auto* group = reward->getComponent<engine::CanvasGroup>()) {
            UiTweens::fade(group, 0, RewardFadeSeconds)->setDelay(RewardFadeDelay);
        }
        auto& rect = engine::RectTransform::of(*reward);
        UiTweens::anchorPosY(&rect, rect.anchoredPosition().y + RewardRise, RewardRiseSeconds)
            ->setDelay(RewardRiseDelay)
            .setEase(engine::Ease::InBack);
    }
}

void Pass_New_Script::PlayLock() {
    if (!LockTrans) {
        return;
    }
    engine::Object* lock = LockTrans.get();
    Tweens::moveLocalY(lock, LockRaisedY, LockRiseSeconds);
    // The delay counts from the start of the rise, not its end: 16 * 0.07 = 1.12 s, so the lock
    // lands at about 1.17 s. The shake runs alongside and is over by 0.77 s.
    Tweens::moveLocalY(lock, LockRestY, LockDropSeconds)->setDelay(LockDropSteps * time_rotate);
    auto shake = Tweens::sequence(lock);
    for (const float angle : ShakeAngles()) {
        shake->append(Tweens::to([lock] { return lock->localRotationZ(); },
                                 [lock](float a) { lock->setLocalRotationZ(a); }, angle,
                                 time_rotate, lock));
    }
    shake->onComplete(this, [this] {
        PlayShine();
        OpenShackle();
    });
}

void Pass_New_Script::PlayShine() {
    setShown(ShineGO, true);
    const float endX =
        GameManager::TheDevice == ObjectInSceenInfo::iPhoneTall ? ShineEndXPhone : ShineEndX;
    // Counted from the end of the shake: 6 * 0.07 = 0.42 s, about 1.19 s into the lock stage, just
    // after the lock has landed.
    const double delay = ShineSteps * time_rotate;
    for (const auto& image : ShineImages) {
        if (image) {
            image->setAlpha(0);
            UiTweens::fade(image.get(), 1, ShineSeconds)->setDelay(delay);
        }
    }
    for (const auto& trans : ShineTrans) {
        if (trans) {
            setLocalX(trans.get(), ShineStartX);
            Tweens::moveLocalX(trans.get(), endX, ShineSeconds)->setDelay(delay);
        }
    }
}

void Pass_New_Script::OpenShackle() {
    // Reached in two ways: after the shackle has sprung, or directly when there is none. Without a
    // white image it goes straight to Finish.
    const auto flash = [this] {
        PressFeedback::PlayEffect(kUnlockSound);
        if (!WhiteImage) {
            Finish();
            return;
        }
        UiTweens::fade(WhiteImage.get(), 1, FlashSeconds)
            ->setDelay(FlashDelay)
            .onComplete(this, [this] { Finish(); });
    };
    if (!LockTopTrans) {
        flash();
        return;
    }
    Tweens::moveLocalY(LockTopTrans.get(), ShackleOpenY, ShackleSeconds)
        ->setDelay(ShackleSteps * time_rotate)
        .onComplete(this, flash);
}

void Pass_New_Script::Finish() {
    setShown(LockTopTrans, false);
    setShown(ShineGO, false);
    if (BgImage) {
        BgImage->object().setActive(false);
    }
    if (CG) {
        CG->alpha = 0;
    }
    PressFeedback::PlayEffect(kPassedSound);
    if (!PassedRectTrans) {
        setShown(GO, false);
        return;
    }
    // GO is hidden only once the mark has grown from Reset's zero scale to full size. The callback
    // holds its own copy of the handle, so it does not use this component.
    Tweens::scale(PassedRectTrans.get(), 1, MarkSeconds)
        ->setEase(engine::Ease::OutBack)
        .onComplete([go = GO] { setShown(go, false); });
}
