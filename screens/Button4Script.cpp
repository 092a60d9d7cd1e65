/*
 * The images share one normal and one bright colour, which a short timer set in start() reads from
 * the first image. Pointer handlers then fade the whole list to one of the two while the button's
 * own object shrinks or wobbles.
 */
#include "screens/Button4Script.hpp"

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;
using namespace PressFeedback;

namespace {
constexpr double kPressSeconds = 0.1;
/// The images have their resource colours by then.
constexpr double kTakeColourDelay = 0.1;
}  // namespace

void Button4Script::awake() {
    screen_parts::requireParts(*this, "Button4Script", {{"Images", Images}});
}

void Button4Script::start() {
    // This is the depth of the shrink, handed to the release wobble: 0.1 for a scale of 0.9.
    scale_minus = 1 - scale;
    TimerOn(&object(), kTakeColourDelay)->onComplete(this, [this] {
        // With an empty list or an empty first handle, both colours keep the values they already
        // have.
        if (!Images.empty() && Images.front()) {
            color_normal = Images.front()->color();
            color_bright = Brighter(color_normal, color_offset_bright, color_normal.a);
        }
    });
}

// One colour goes to the whole list, so images that began with different colours look alike after
// the first press. Empty entries are skipped.
void Button4Script::colourAll(engine::Color color) {
    for (auto& image : Images) {
        if (image) {
            UiTweens::color(image.get(), color, kPressSeconds);
        }
    }
}

void Button4Script::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    PlayEffect(kPressSound03);
    colourAll(color_bright);
    Tweens::kill(&object());
    Tweens::scale(&object(), scale, kPressSeconds);
}

void Button4Script::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    colourAll(color_normal);
    ReleaseWobble(&object(), scale_minus);
}

void Button4Script::onPointerClick(engine::PointerEvent& /*event*/) {
    if (isActiveAndEnabled()) {
        PlayEffect(kPressSound03);
    }
}

void Button4Script::onDestroy() {
    Tweens::kill(&object());
    // The colour tweens are tied to the images, not to the button's object, so ending the object's
    // tweens does not cover them.
    for (auto& image : Images) {
        if (image) {
            Tweens::kill(image.get());
        }
    }
}
