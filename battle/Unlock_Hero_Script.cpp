/*
 * Plays a chain of tweens each time the component is enabled, each stage started by the completion
 * of a fade on CG. onEnable resets the parts, raises the bubble and starts the first shine;
 * ShowHand then swaps the lock for the hand and finally deactivates the object. Killing the tweens
 * of CG therefore stops the chain, and enabling the object again replays it from the start.
 */
#include "battle/Unlock_Hero_Script.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

void Unlock_Hero_Script::awake() {
    screen_parts::requireParts(*this, "Unlock_Hero_Script",
                               {{"ShineGO", ShineGO},
                                {"ShineImages", ShineImages},
                                {"ShineTrans", ShineTrans},
                                {"CG", CG},
                                {"BubbleTrans", BubbleTrans},
                                {"handGO", handGO},
                                {"handImage", handImage},
                                {"lockCG", lockCG},
                                {"bubbleCG", bubbleCG}});
}

// Stops the strokes and puts them back, invisible, at the start of their path. Both Reset and
// Shine rely on this.
void Unlock_Hero_Script::StopStrokes() {
    for (const auto& image : ShineImages) {
        Tweens::kill(image.get());
        image->setAlpha(0);
    }
    for (const auto& stroke : ShineTrans) {
        Tweens::kill(stroke.get());
        PressFeedback::MoveLocalXAtOnce(stroke.get(), ShineStartX);
    }
}

void Unlock_Hero_Script::Reset() {
    // The object may have been hidden halfway through, so old tweens are killed before the values
    // are restored; a surviving one would overwrite them.
    Tweens::kill(lockCG.get());
    Tweens::kill(bubbleCG.get());
    Tweens::kill(CG.get());
    Tweens::kill(handGO.get());
    Tweens::kill(handImage.get());
    Tweens::kill(BubbleTrans.get());
    lockCG->alpha = 1;
    bubbleCG->alpha = 1;
    handGO->setActive(false);
    PressFeedback::MoveLocalYAtOnce(handGO.get(), HandStartY);
    handImage->setAlpha(0);
    CG->alpha = 0;
    StopStrokes();
    PressFeedback::MoveLocalYAtOnce(BubbleTrans.get(), BubbleStartY);
}

void Unlock_Hero_Script::onEnable() {
    Reset();
    // Counted from enabling, the bubble rises from 0.2 to 0.7 seconds, while the group is visible
    // by 0.2 and ShowHand follows at about 1.6.
    Tweens::moveLocalY(BubbleTrans.get(), BubbleEndY, BubbleSeconds)
        ->setDelay(BubbleDelay)
        .setEase(engine::Ease::OutBack);
    UiTweens::fade(CG.get(), 1, GroupInSeconds)->setDelay(GroupInDelay).onComplete(this, [this] {
        ShineGO->setActive(true);
        // With time_rotate at 0.07 the strokes wait 0.42 seconds.
        Shine(time_rotate * ShineDelaySteps, FirstShineMoveSeconds);
        UiTweens::fade(CG.get(), 1, HoldSeconds)->setDelay(HoldDelay).onComplete(this, [this] {
            ShowHand();
        });
    });
}

void Unlock_Hero_Script::Shine(float delay, float moveSeconds) {
    // The second shine finds the strokes visible at the end of their path, so they must be put
    // back first.
    StopStrokes();
    for (const auto& image : ShineImages) {
        UiTweens::fade(image.get(), 1, ShineFadeSeconds)->setDelay(delay);
    }
    for (const auto& stroke : ShineTrans) {
        Tweens::moveLocalX(stroke.get(), ShineEndX, moveSeconds)->setDelay(delay);
    }
}

void Unlock_Hero_Script::ShowHand() {
    UiTweens::fade(lockCG.get(), 0, PartsOutSeconds);
    UiTweens::fade(bubbleCG.get(), 0, PartsOutSeconds);
    handGO->setActive(true);
    Tweens::moveLocalY(handGO.get(), HandEndY, HandSeconds);
    UiTweens::fade(handImage.get(), 1, HandFadeSeconds);
    // The strokes go out with the lock and shine once more over the hand.
    Shine(SecondShineDelay, SecondShineMoveSeconds);
    // The wait of 1.5 seconds leaves room for the hand and the second shine, which is over after
    // 0.45.
    UiTweens::fade(CG.get(), 0, GroupOutSeconds)->setDelay(GroupOutDelay).onComplete(this, [this] {
        object().setActive(false);
    });
}

void Unlock_Hero_Script::onDestroy() {
    for (const auto& stroke : ShineTrans) {
        if (stroke) {
            Tweens::kill(stroke.get());
        }
    }
    // Handles are tested here, so unset ones are skipped.
    for (const auto& image : ShineImages) {
        if (image) {
            Tweens::kill(image.get());
        }
    }
    if (BubbleTrans) {
        Tweens::kill(BubbleTrans.get());
    }
    // Ends the chain, whose callbacks use this component.
    if (CG) {
        Tweens::kill(CG.get());
    }
}
