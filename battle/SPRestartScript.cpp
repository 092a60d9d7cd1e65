/*
 * Runs a timed fill over a button and turns its end into the ready state. StartCountDown clears
 * the flag, resets both fills and starts two linear tweens of equal length; the one on barImage
 * calls ready() when it completes. That sets the flag, starts the halo, pulse and shine, and
 * switches the object off, so a new count has to switch it on again.
 */
#include "battle/SPRestartScript.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ani_Scale.hpp"

using engine::Tweens;
using engine::UiTweens;

void SPRestartScript::awake() {
    screen_parts::requireParts(*this, "SPRestartScript",
                               {{"CG", CG},
                                {"barImage", barImage},
                                {"barImage_opsite", barImage_opsite},
                                {"bgImage", bgImage},
                                {"ani_Scale", ani_Scale},
                                {"shineImage", shineImage},
                                {"RoundEffectGO", RoundEffectGO}});
}

void SPRestartScript::start() {
    if (RoundEffectGO) {
        RoundEffectGO->setActive(false);
    }
}

void SPRestartScript::StartCountDown(float time) {
    if (!barImage || !barImage_opsite || !CG || !bgImage) {
        return;
    }
    ready_ = false;
    if (RoundEffectGO) {
        RoundEffectGO->setActive(false);
    }
    object().setActive(true);
    Tweens::kill(barImage.get());
    Tweens::kill(barImage_opsite.get());
    barImage_opsite->setFillAmount(1);
    barImage->setFillAmount(0);
    Tweens::kill(CG.get());
    CG->alpha = 1;
    UiTweens::color(bgImage.get(), color_progress, BackingSeconds);
    if (ani_Scale) {
        ani_Scale->setEnabled(false);
    }
    // The two fills mirror each other, so halfway through both stand at 0.5; only the barImage
    // tween carries the completion, so ready() runs once per count.
    UiTweens::fillAmount(barImage_opsite.get(), 0, time)->setEase(engine::Ease::Linear);
    UiTweens::fillAmount(barImage.get(), 1, time)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] { ready(); });
}

void SPRestartScript::ready() {
    ready_ = true;
    if (RoundEffectGO) {
        RoundEffectGO->setActive(true);
    }
    if (ani_Scale) {
        ani_Scale->setEnabled(true);
    }
    if (shineImage) {
        engine::Image* shine = shineImage.get();
        Tweens::kill(shine);
        shine->setAlpha(ShineAlpha);
        shine->object().setActive(true);
        // Bound to the shine image and not to this component, whose object is switched off at the
        // end of ready().
        UiTweens::fade(shine, 0, ShineSeconds)->setDelay(ShineDelay).onComplete(shine, [shine] {
            shine->object().setActive(false);
        });
    }
    Tweens::kill(bgImage.get());
    bgImage->setColor(color_done);
    Tweens::kill(CG.get());
    CG->alpha = 0;
    // Comes last because switching the object off leads to onDisable, which kills the tweens in
    // its tree.
    object().setActive(false);
}

void SPRestartScript::PauseCount() {
    Tweens::pause(barImage.get());
    Tweens::pause(barImage_opsite.get());
}

void SPRestartScript::ResumeCount() {
    Tweens::play(barImage.get());
    Tweens::play(barImage_opsite.get());
}

void SPRestartScript::onDisable() {
    Tweens::killTree(&object());
}
