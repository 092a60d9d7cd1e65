#include "screens/delay_appear_script.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

void delay_appear_script::awake() {
    screen_parts::requireParts(*this, "delay_appear_script", {{"CG", CG}});
}

void delay_appear_script::onEnable() {
    if (!CG) {
        return;
    }
    // A fade left from an earlier enable would show the group before its delay.
    engine::Tweens::kill(CG.get());
    CG->alpha = 0;
    engine::UiTweens::fade(CG.get(), 1, FadeSeconds)->setDelay(delay_time);
}

void delay_appear_script::onDestroy() {
    if (CG) {
        engine::Tweens::kill(CG.get());
    }
}
