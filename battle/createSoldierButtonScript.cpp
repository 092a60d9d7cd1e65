/*
 * Two flags, isReady and isEnoughEnergy, decide both the button's look and whether a press is
 * taken. startRecover clears isReady and lets the end of the fill tween set it again, so the tween
 * is also the recovery's clock: pausing it holds the hero back. A press shrinks scaleTrans and its
 * release bounces it back, with isScale linking the two.
 */
#include "battle/createSoldierButtonScript.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;

void createSoldierButtonScript::awake() {
    if (!scaleTrans) {
        scaleTrans = &object();
    }
    screen_parts::requireParts(
        *this, "createSoldierButtonScript",
        {{"bgGO", bgGO}, {"percentageImage", percentageImage}, {"disableImageGO", disableImageGO}});
}

void createSoldierButtonScript::statusAppearance() {
    // Nothing here watches the flags, so code that changes isEnoughEnergy has to call this for the
    // look to follow.
    const bool ready = isReady && isEnoughEnergy;
    bgGO->setActive(ready);
    disableImageGO->setActive(!ready);
}

void createSoldierButtonScript::startRecover() {
    // A fill still running from an earlier call would otherwise end first and make the button
    // ready too soon.
    Tweens::kill(percentageImage.get());
    isReady = false;
    percentageImage->setFillAmount(0);
    engine::UiTweens::fillAmount(percentageImage.get(), 1, recover_time)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] {
            percentageImage->setFillAmount(0);
            isReady = true;
            statusAppearance();
        });
    statusAppearance();
}

void createSoldierButtonScript::PauseDo() {
    Tweens::pause(percentageImage.get());
}

void createSoldierButtonScript::ResumeDo() {
    Tweens::play(percentageImage.get());
}

void createSoldierButtonScript::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isReady || !isEnoughEnergy) {
        return;
    }
    Tweens::kill(scaleTrans.get());
    Tweens::scale(scaleTrans.get(), PressScale, PressSeconds);
    isScale = true;
}

void createSoldierButtonScript::onPointerUp(engine::PointerEvent& /*event*/) {
    if (indicatorGO) {
        indicatorGO->setActive(false);
    }
    if (!isScale) {
        return;
    }
    // The release can come before the 0.075-second shrink is over, and the two tweens would then
    // both drive the scale.
    Tweens::kill(scaleTrans.get());
    PressFeedback::ReleaseWobble(scaleTrans.get(), scale_minus)->appendCallback(this, [this] {
        isScale = false;
    });
}

void createSoldierButtonScript::onDestroy() {
    Tweens::kill(percentageImage.get());
    Tweens::kill(scaleTrans.get());
}
