/*
 * Switches one energy cell between filling, full and empty. The bar's x-scale is both the picture
 * and the value fill() returns, so a running fill tween is killed before that scale is set by
 * hand.
 */
#include "battle/Item_Energy.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;

void Item_Energy::awake() {
    screen_parts::requireParts(
        *this, "Item_Energy",
        {{"progressTrans", progressTrans}, {"doneGO", doneGO}, {"doneShineImage", doneShineImage}});
}

float Item_Energy::fill() const {
    return progressTrans ? progressTrans->localScale().x : 0;
}

void Item_Energy::setShineAlpha(float alpha) {
    auto c = doneShineImage->color();
    c.a = alpha;
    doneShineImage->setColor(c);
}

void Item_Energy::DoneDo() {
    // A fill tween left running would overwrite the zero set below.
    Tweens::kill(progressTrans.get());
    auto s = progressTrans->localScale();
    progressTrans->setLocalScale({0, s.y, s.z});
    // Repeated calls on a full cell stop here, so the flash plays once until a NotDoneDo method
    // hides the full look again.
    if (doneGO->activeSelf()) {
        return;
    }
    Tweens::kill(doneShineImage.get());
    setShineAlpha(ShineAlpha);
    doneGO->setActive(true);
    engine::UiTweens::fade(doneShineImage.get(), 0, ShineFadeSeconds);
}

void Item_Energy::NotDoneDo_Rest() {
    Tweens::kill(doneShineImage.get());
    setShineAlpha(0);
    Tweens::kill(progressTrans.get());
    auto s = progressTrans->localScale();
    progressTrans->setLocalScale({0, s.y, s.z});
    doneGO->setActive(false);
}

// Leaves the fill tween and the bar's scale alone, so a fill under way continues.
void Item_Energy::NotDoneDo_Current() {
    Tweens::kill(doneShineImage.get());
    setShineAlpha(0);
    doneGO->setActive(false);
}

void Item_Energy::progressDo(float startPercent, float time) {
    Tweens::kill(progressTrans.get());
    auto s = progressTrans->localScale();
    progressTrans->setLocalScale({startPercent, s.y, s.z});
    // The time covers only the stretch left: from 0.25 over 3 seconds, the bar grows by a steady
    // 0.25 per second.
    Tweens::scaleX(progressTrans.get(), 1, time)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this] {
            auto scale = progressTrans->localScale();
            progressTrans->setLocalScale({0, scale.y, scale.z});
        });
}

void Item_Energy::PauseDo() {
    Tweens::pause(progressTrans.get());
}

void Item_Energy::ResumeDo() {
    Tweens::play(progressTrans.get());
}

void Item_Energy::onDestroy() {
    Tweens::kill(progressTrans.get());
    Tweens::kill(doneShineImage.get());
}
