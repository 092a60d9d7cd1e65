/*
 * Spins trans by chaining full turns, each started when the last completes. onEnable() kills the
 * tweens on trans first so that two chains cannot run together, and Pause() and Resume() act on
 * whatever turn is under way.
 */
#include "screens/ani_rotate.hpp"

#include "engine/Tweens.hpp"
#include "screens/RequiredParts.hpp"

void ani_rotate::awake() {
    screen_parts::requireParts(*this, "ani_rotate", {{"trans", trans}});
}

void ani_rotate::onEnable() {
    if (!trans) {
        return;
    }
    engine::Tweens::kill(trans.get());
    turn();
}

void ani_rotate::turn() {
    // Linear easing keeps the speed constant across the joins between turns.
    engine::Tweens::rotateZBy(trans.get(), -360, time)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] { turn(); });
}

void ani_rotate::Pause() {
    if (trans) {
        engine::Tweens::pause(trans.get());
    }
}

void ani_rotate::Resume() {
    if (trans) {
        engine::Tweens::play(trans.get());
    }
}

void ani_rotate::onDisable() {
    if (trans) {
        engine::Tweens::kill(trans.get());
    }
}
