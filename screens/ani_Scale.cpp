/*
 * Pulses trans through a chain of tweens: onEnable() goes back to the first size and starts a
 * delay timer, then step() scales to the size at `which` and runs again on completion. Timer and
 * tweens all belong to trans, so one kill in onDisable() stops the chain at any stage.
 */
#include "screens/ani_Scale.hpp"

#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

void ani_Scale::awake() {
    if (!screen_parts::requireParts(*this, "ani_Scale", {{"trans", trans}})) {
        return;
    }
    if (scale.empty() || scale.size() != time.size()) {
        engine::Log::error("ani_Scale on " + object().name() + ": sizes and times do not match");
        setEnabled(false);
    }
}

void ani_Scale::onEnable() {
    which = 0;
    if (!trans) {
        return;
    }
    PressFeedback::TimerOn(trans.get(), time_startdelay)->onComplete(this, [this] { step(); });
}

void ani_Scale::step() {
    const auto i = static_cast<size_t>(which);
    engine::Tweens::scaleTo(trans.get(), {scale[i], scale[i], 1}, time[i])
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] {
            // The same step once more first: at the start it holds the first size.
            step();
            // Advances after step() has read the old index, so two sizes play as 0, 0, 1, 0, 1.
            which = (which + 1) % static_cast<int>(scale.size());
        });
}

void ani_Scale::onDisable() {
    if (!trans) {
        return;
    }
    engine::Tweens::kill(trans.get());
    const engine::Vec3 s = trans->localScale();
    // Resets x and y but keeps the current z.
    trans->setLocalScale({1, 1, s.z});
}
