/*
 * Runs two clocks side by side: a bar that empties evenly over the whole time and a number that
 * counts down in steps. Only the bar's end calls finish(), which swaps the two groups back and
 * hides the object.
 */
#include "battle/SPCountDownScript.hpp"

#include <string>

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

void SPCountDownScript::awake() {
    screen_parts::requireParts(
        *this, "SPCountDownScript",
        {{"CG", CG}, {"theText", theText}, {"barImage", barImage}, {"SPRestartCG", SPRestartCG}});
}

void SPCountDownScript::StartCountDown(int time) {
    if (!CG || !theText || !barImage || !SPRestartCG) {
        return;
    }
    // A restart may come during finish()'s fade-out, whose completion would hide the object again
    // in mid-count.
    Tweens::kill(CG.get());
    Tweens::kill(SPRestartCG.get());
    UiTweens::fade(CG.get(), 1, FadeSeconds);
    UiTweens::fade(SPRestartCG.get(), 0, FadeSeconds);
    object().setActive(true);
    Tweens::kill(barImage.get());
    barImage->setFillAmount(1);
    UiTweens::fillAmount(barImage.get(), 0, time)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] { finish(); });
    // Ends the previous number chain; otherwise two would write the same text.
    Tweens::kill(&object());
    countFrom(time);
}

// From 3 it writes 3, 2, 1, 0 and sets three timers.
void SPCountDownScript::countFrom(int seconds) {
    theText->setText(std::to_string(seconds));
    if (seconds <= 0) {
        return;
    }
    PressFeedback::TimerOn(&object(), StepSeconds)->onComplete(this, [this, seconds] {
        countFrom(seconds - 1);
    });
}

void SPCountDownScript::finish() {
    UiTweens::fade(SPRestartCG.get(), 1, FadeSeconds);
    UiTweens::fade(CG.get(), 0, FadeSeconds)->onComplete(this, [this] {
        object().setActive(false);
    });
}

void SPCountDownScript::onDisable() {
    Tweens::kill(&object());
}
