/*
 * Plays a looping illustration out of tweens. PlayAnimation clears the running round and starts
 * PlayOneRound, which resets the picture, chains the bars and the hand by delays and completion
 * callbacks, and sets a timer that calls it again. The timer sits on the component's own object,
 * so killing that object's tweens ends the loop, as onDisable does.
 */
#include "learning/ui_level1_instruction_01.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

void ui_level1_instruction_01::awake() {
    screen_parts::requireParts(*this, "ui_level1_instruction_01",
                               {{"energyTrans0", energyTrans[0]},
                                {"energyTrans1", energyTrans[1]},
                                {"DisableImageGO", DisableImageGO},
                                {"HandTrans", HandTrans},
                                {"HandImage", HandImage},
                                {"ClickedSign", ClickedSign}});
}

void ui_level1_instruction_01::HideHand() {
    engine::Vec3 at = HandTrans->localPosition();
    // Only the height goes back, so that the next rise starts from HandRestY; x and z are kept.
    HandTrans->setLocalPosition({at.x, HandRestY, at.z});
    HandTrans->setActive(false);
    HandImage->setAlpha(0);
    ClickedSign->setActive(false);
}

void ui_level1_instruction_01::EmptyBars() {
    for (const auto& bar : energyTrans) {
        const engine::Vec3 scale = bar->localScale();
        bar->setLocalScale({0, scale.y, scale.z});
    }
}

void ui_level1_instruction_01::PlayAnimation() {
    if (!enabled()) {
        return;
    }
    HideHand();
    // An earlier round's timer must go first, or two loops would run side by side.
    Tweens::kill(&object());
    for (const auto& bar : energyTrans) {
        Tweens::kill(bar.get());
    }
    EmptyBars();
    PlayOneRound();
}

void ui_level1_instruction_01::PlayOneRound() {
    HideHand();
    DisableImageGO->setActive(true);
    EmptyBars();
    Tweens::scaleX(energyTrans[0].get(), 1, energyTime)->setEase(engine::Ease::Linear);
    // With energyTime 1.25 the second bar starts as the first is full and ends at 2.5 s; the hand
    // is up at 2.8 s, which leaves 1.7 s before the next round at 4.5 s.
    Tweens::scaleX(energyTrans[1].get(), 1, energyTime)
        ->setDelay(SecondBarDelay)
        .setEase(engine::Ease::Linear)
        .onComplete(this, [this] {
            DisableImageGO->setActive(false);
            HandTrans->setActive(true);
            UiTweens::fade(HandImage.get(), 1, HandFadeSeconds);
            Tweens::moveLocalY(HandTrans.get(), HandTapY, HandMoveSeconds)
                ->onComplete(this, [this] { ClickedSign->setActive(true); });
        });
    // On the illustration itself, so that the loop ends with it.
    PressFeedback::TimerOn(&object(), RoundSeconds)->onComplete(this, [this] { PlayOneRound(); });
}

void ui_level1_instruction_01::onDisable() {
    // The handles may be unset here, and the calls below dereference them.
    if (!HandTrans || !HandImage || !energyTrans[0] || !energyTrans[1]) {
        return;
    }
    EmptyBars();
    for (const auto& bar : energyTrans) {
        Tweens::kill(bar.get());
    }
    Tweens::kill(&object());
    Tweens::kill(HandTrans.get());
    Tweens::kill(HandImage.get());
}
