/*
 * Press and release each start three animations that run side by side: the image's colour, the
 * face's height and the size of the scaled piece. start() places both layers and works out the
 * bright colour and the wobble depth that the pointer handlers later read. The handlers do nothing
 * while the button is disabled or its object inactive.
 */
#include "screens/Button2Script.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;
using namespace PressFeedback;

namespace {

// Where the face stands and the base lies, in button heights.
constexpr float kFaceRestHeights = 0.75f;
// With height_button at 10 the face rests at local y 7.5 and drops to -2.5 when pressed, the
// height where start() puts the base.
constexpr float kFacePressedHeights = -0.25f;
constexpr double kPressSeconds = 0.1;
constexpr double kReleaseColourSeconds = 0.1;
constexpr double kSpringUpSeconds = 0.25;

}  // namespace

void Button2Script::awake() {
    if (!screen_parts::requireParts(*this, "Button2Script",
                                    {{"TopImage_Trans", TopImage_Trans},
                                     {"DownImage_Trans", DownImage_Trans},
                                     {"Scale_Trans", Scale_Trans},
                                     {"BaseImage_Image", BaseImage_Image}})) {
        return;
    }
    valid_ = true;
}

void Button2Script::start() {
    // The wobble gets the depth of the shrink: a scale of 0.9 gives 0.1, and the default of 1
    // gives 0.
    scale_minus = 1 - scale;
    MoveLocalYAtOnce(TopImage_Trans.get(), kFaceRestHeights * height_button);
    MoveLocalYAtOnce(DownImage_Trans.get(), kFacePressedHeights * height_button);
    // Worked out once, so a later change of color_normal does not reach the bright colour.
    color_bright = Brighter(color_normal, color_offset_bright, color_normal.a);
    ColorAtOnce(BaseImage_Image.get(), color_normal);
}

void Button2Script::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    UiTweens::color(BaseImage_Image.get(), color_bright, kPressSeconds);
    Tweens::moveLocalY(TopImage_Trans.get(), kFacePressedHeights * height_button, kPressSeconds);
    Tweens::scale(Scale_Trans.get(), scale, kPressSeconds);
}

void Button2Script::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    UiTweens::color(BaseImage_Image.get(), color_normal, kReleaseColourSeconds);
    // OutBack carries the face a little past its rest height before it settles there.
    Tweens::moveLocalY(TopImage_Trans.get(), kFaceRestHeights * height_button, kSpringUpSeconds)
        ->setEase(engine::Ease::OutBack);
    ReleaseWobble(Scale_Trans.get(), scale_minus);
}

void Button2Script::onDestroy() {
    // valid_ stays false when awake() found a required part absent, and then there are no complete
    // handles to work on.
    if (!valid_) {
        return;
    }
    Tweens::kill(BaseImage_Image.get());
    Tweens::kill(TopImage_Trans.get());
    Tweens::kill(Scale_Trans.get());
}
