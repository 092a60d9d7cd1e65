/*
 * Stages the window's entrance as tweens that all start in onEnable and are spread out by their
 * delays. awake first records where the rows rest and how large the stamp is, because onEnable
 * moves the rows away and stampIfShown enlarges the stamp. stopAll clears what an earlier showing
 * left running, both before a new entrance and on removal. The stamp is handled last, through a
 * timer, once its visibility has been settled.
 */
#include "battle/GameWinEffect_Script.hpp"

#include "engine/Ease.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {

void turnTo(engine::Object* o, float degrees, double seconds, double delay) {
    Tweens::to([o] { return o->localRotationZ(); }, [o](float z) { o->setLocalRotationZ(z); },
               degrees, seconds, o)
        ->setDelay(delay);
}

}  // namespace

void GameWinEffect_Script::awake() {
    if (!screen_parts::requireParts(*this, "GameWinEffect_Script",
                                    {{"trans", trans},
                                     {"CGs", CGs},
                                     {"TheCG", TheCG},
                                     {"BestRecordTrans", BestRecordTrans},
                                     {"BestRecordCG", BestRecordCG},
                                     {"LaurelLeftTrans", LaurelLeftTrans},
                                     {"LaurelRightTrans", LaurelRightTrans},
                                     {"LaurelLeftCG", LaurelLeftCG},
                                     {"LaurelRightCG", LaurelRightCG}})) {
        return;
    }
    // The rows rise to where the window's layout put them.
    for (const auto& row : trans) {
        rowRest_.push_back(engine::RectTransform::of(*row).anchoredPosition());
    }
    // Taken once, before the first enlargement; read later, it could be a size from the middle of
    // the stamp's shrinking.
    stampSize_ = BestRecordTrans->localScale();
    TheCG->alpha = 0;
}

// A tween is ended through the object it was started on, so the rows are listed by their
// RectTransform and the fades by their group. A new tween on another kind of target needs its own
// line here.
void GameWinEffect_Script::stopAll() {
    Tweens::kill(TheCG.get());
    for (const auto& part : {BestRecordTrans, LaurelLeftTrans, LaurelRightTrans}) {
        Tweens::kill(part.get());
    }
    for (const auto& group : {BestRecordCG, LaurelLeftCG, LaurelRightCG}) {
        Tweens::kill(group.get());
    }
    for (const auto& row : trans) {
        Tweens::kill(&engine::RectTransform::of(*row));
    }
    for (const auto& group : CGs) {
        Tweens::kill(group.get());
    }
}

void GameWinEffect_Script::onEnable() {
    // Old tweens go first, or they would pull the parts against the values set below.
    stopAll();
    TheCG->alpha = 0;
    UiTweens::fade(TheCG.get(), 1, PanelFadeSeconds);

    BestRecordCG->alpha = 0;
    // The laurels lean opposite ways, 20 and -20 degrees, and both stand upright at 0.5 + 0.3 =
    // 0.8 seconds.
    const std::pair<engine::Object*, float> laurels[] = {{LaurelLeftTrans.get(), LaurelTilt},
                                                         {LaurelRightTrans.get(), -LaurelTilt}};
    for (const auto& [laurel, tilt] : laurels) {
        laurel->setLocalRotationZ(tilt);
        turnTo(laurel, 0, LaurelSeconds, LaurelDelay);
    }
    for (const auto& group : {LaurelLeftCG, LaurelRightCG}) {
        group->alpha = 0;
        UiTweens::fade(group.get(), 1, LaurelSeconds)->setDelay(LaurelDelay);
    }

    // Later rows start lower, wait longer and take longer. Row 0 rises 100 from 0.3 to 0.7
    // seconds, row 1 rises 150 from 0.55 to 1.05, and row 3 lands at 1.75, just when the stamp
    // starts to drop.
    for (size_t i = 0; i < trans.size(); ++i) {
        const auto step = static_cast<float>(i);
        auto& rect = engine::RectTransform::of(*trans[i]);
        const engine::Vec2 rest = rowRest_[i];
        rect.setAnchoredPosition({rest.x, rest.y - RowDrop - RowDropStep * step});
        const double delay = RowDelay + RowDelayStep * i;
        UiTweens::anchorPosY(&rect, rest.y, RowSeconds + RowSecondsStep * i)
            ->setDelay(delay)
            .setEase(engine::Ease::OutBack);
        // There may be fewer fade groups than rows; a row without one just rises.
        if (i < CGs.size()) {
            CGs[i]->alpha = 0;
            UiTweens::fade(CGs[i].get(), 1, RowFadeSeconds)->setDelay(delay);
        }
    }
    // The battle decides whether the stamp shows just after it shows the window.
    PressFeedback::TimerOn(&object(), 0)->onComplete(this, [this] { stampIfShown(); });
}

void GameWinEffect_Script::stampIfShown() {
    engine::Object* stamp = BestRecordTrans.get();
    if (stamp == nullptr || !stamp->activeSelf()) {
        return;
    }
    // The stamp jumps to 2.25 times its size at once, unseen because its group's alpha is still 0.
    // From 1.75 seconds it fades in within 0.15 and shrinks to its own size by 2.35.
    stamp->setLocalScale(stampSize_ * StampScale);
    UiTweens::fade(BestRecordCG.get(), 1, StampFadeSeconds)->setDelay(StampDelay);
    Tweens::scaleTo(stamp, stampSize_, StampShrinkSeconds)->setDelay(StampDelay);
}

void GameWinEffect_Script::onDestroy() {
    stopAll();
}
