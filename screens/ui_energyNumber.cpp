/*
 * Shows the first icons of a row and repeats itself through a timer set on its own object.
 */
#include "screens/ui_energyNumber.hpp"

#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/ScreenParts.hpp"

void ui_energyNumber::start() {
    Count();
}

void ui_energyNumber::Count() {
    ++currentNum;
    if (currentNum == WrapAt) {
        currentNum = LeastShown;
    }
    for (size_t i = 0; i < GOs.size(); ++i) {
        screen_parts::setShown(GOs[i], static_cast<int>(i) < currentNum);
    }
    PressFeedback::TimerOn(&object(), StepSeconds)->onComplete(this, [this] { Count(); });
}

void ui_energyNumber::onDestroy() {
    // Ends the pending step, whose callback uses this component.
    engine::Tweens::kill(&object());
}
