/*
 * Each pulse grows and fades one ring and sets a timer on the component's own object that starts
 * the next, so the chain keeps itself going. stopAll ends that timer and puts all rings back at
 * rest and invisible; it runs on both enable and disable, so a new chain starts from a clean
 * state.
 */
#include "battle/ui_outline_sp_effect.hpp"

#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"

using engine::Tweens;

void ui_outline_sp_effect::awake() {
    // pulse uses one index for both lists and takes a remainder by trans.size(), so empty lists
    // fail here just as uneven ones do.
    bool whole = !trans.empty() && trans.size() == images.size();
    for (size_t i = 0; whole && i < trans.size(); ++i) {
        whole = trans[i] && images[i];
    }
    if (!whole) {
        engine::Log::error("ui_outline_sp_effect on " + object().name() +
                           ": part trans or images is not set");
        setEnabled(false);
    }
}

void ui_outline_sp_effect::stopAll() {
    Tweens::kill(&object());
    for (size_t i = 0; i < trans.size(); ++i) {
        Tweens::kill(trans[i].get());
        Tweens::kill(images[i].get());
        trans[i]->setLocalScale({RestScale, RestScale, 1});
        images[i]->setAlpha(0);
    }
}

void ui_outline_sp_effect::onEnable() {
    stopAll();
    pulse(0);
}

void ui_outline_sp_effect::pulse(size_t ring) {
    engine::Object* o = trans[ring].get();
    engine::Image* image = images[ring].get();
    // A ring fades out 0.8 seconds after its start but grows for 0.9. With two rings its turn
    // returns after 0.6, so the old tweens are cut short.
    Tweens::kill(o);
    Tweens::kill(image);
    o->setLocalScale({RestScale, RestScale, 1});
    Tweens::scale(o, WideScale, GrowSeconds)->setEase(engine::Ease::Linear);
    image->setAlpha(StartAlpha);
    engine::UiTweens::fade(image, 0, FadeSeconds)
        ->setDelay(FadeDelay)
        .setEase(engine::Ease::Linear);
    PressFeedback::TimerOn(&object(), NextRingSeconds)->onComplete(this, [this, ring] {
        pulse((ring + 1) % trans.size());
    });
}

void ui_outline_sp_effect::onDisable() {
    stopAll();
}
