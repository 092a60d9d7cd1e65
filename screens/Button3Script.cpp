/*
 * Each press or release first ends the running tweens of the scaled piece and the image, then
 * starts its own, so a quick tap does not leave two directions pulling at the same value. start()
 * must have derived the bright colour and the wobble depth before the first press.
 */
#include "screens/Button3Script.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"

using engine::Tweens;
using engine::UiTweens;
using namespace PressFeedback;

namespace {
constexpr double kPressSeconds = 0.1;
}  // namespace

void Button3Script::awake() {
    // Filling the empty handle here lets the pointer handlers use scaleTrans without testing it.
    if (!scaleTrans) {
        scaleTrans = &object();
    }
}

void Button3Script::start() {
    // A scale of 0.9 makes the release wobble start from a depth of 0.1.
    scale_minus = 1 - scale;
    color_bright = Brighter(color_normal, color_offset_bright, color_normal.a);
    if (BaseImage_Image) {
        ColorAtOnce(BaseImage_Image.get(), color_normal);
    }
}

void Button3Script::stopAnimations() {
    if (scaleTrans) {
        Tweens::kill(scaleTrans.get());
    }
    // The image is optional, so each use of it is tested; without one the button still shrinks and
    // wobbles.
    if (BaseImage_Image) {
        Tweens::kill(BaseImage_Image.get());
    }
}

void Button3Script::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    stopAnimations();
    if (BaseImage_Image) {
        UiTweens::color(BaseImage_Image.get(), color_bright, kPressSeconds);
    }
    Tweens::scale(scaleTrans.get(), scale, kPressSeconds);
}

void Button3Script::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    stopAnimations();
    if (BaseImage_Image) {
        UiTweens::color(BaseImage_Image.get(), color_normal, kPressSeconds);
    }
    ReleaseWobble(scaleTrans.get(), scale_minus);
}

void Button3Script::onPointerClick(engine::PointerEvent& /*event*/) {
    if (isActiveAndEnabled()) {
        PlayEffect(kPressSound);
    }
}

void Button3Script::onDestroy() {
    stopAnimations();
}
