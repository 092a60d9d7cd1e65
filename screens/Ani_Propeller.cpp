/*
 * Two width tweens start each other in turn, so the single call from start keeps the piece
 * flapping until onDestroy kills the tweens on trans.
 */
#include "screens/Ani_Propeller.hpp"

#include "engine/Tweens.hpp"
#include "screens/RequiredParts.hpp"

void Ani_Propeller::awake() {
    screen_parts::requireParts(*this, "Ani_Propeller", {{"trans", trans}});
}

void Ani_Propeller::start() {
    flap();
}

void Ani_Propeller::flap() {
    engine::Tweens::scaleX(trans.get(), scale_min, time)->onComplete(this, [this] {
        engine::Tweens::scaleX(trans.get(), scale_max, time)->onComplete(this, [this] { flap(); });
    });
}

void Ani_Propeller::onDestroy() {
    if (trans) {
        engine::Tweens::kill(trans.get());
    }
}
