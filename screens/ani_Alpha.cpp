#include "screens/ani_Alpha.hpp"

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "screens/PressFeedback.hpp"

void ani_Alpha::awake() {
    if (!IMG && !SP) {
        engine::Log::error("ani_Alpha on " + object().name() + ": neither IMG nor SP is set");
        setEnabled(false);
    } else if (alpha.empty() || alpha.size() != time.size()) {
        engine::Log::error("ani_Alpha on " + object().name() + ": alphas and times do not match");
        setEnabled(false);
    }
}

void ani_Alpha::onEnable() {
    which = 0;
    startTimer_ = PressFeedback::TimerOn(&object(), time_startdelay);
    startTimer_->onComplete(this, [this] { step(); });
}

void ani_Alpha::step() {
    const auto i = static_cast<size_t>(which);
    engine::TweenRef lead;
    if (IMG) {
        lead = engine::UiTweens::fade(IMG.get(), alpha[i], time[i]);
        lead->setEase(engine::Ease::Linear);
    }
    if (SP) {
        engine::TweenRef fade = engine::SpriteTweens::fade(SP.get(), alpha[i], time[i]);
        fade->setEase(engine::Ease::Linear);
        if (!lead) {
            lead = fade;
        }
    }
    lead->onComplete(this, [this] {
        // The same step once more first: at the start it holds the first alpha.
        step();
        which = (which + 1) % static_cast<int>(alpha.size());
    });
}

void ani_Alpha::onDisable() {
    // The start timer sits on this object, which may stay on; left running it would start a
    // second chain beside the one the next enable starts.
    if (startTimer_) {
        startTimer_->kill();
        startTimer_.reset();
    }
    if (IMG) {
        engine::Tweens::kill(IMG.get());
    }
    if (SP) {
        engine::Tweens::kill(SP.get());
    }
}
