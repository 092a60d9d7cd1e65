/*
 * start() chooses at most one colour and applies it once; later changes to the switches or the
 * theme do not reach the image. The theme colours need the UIController to exist by then.
 */
#include "screens/Color_Image.hpp"

#include <optional>

#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Color_Image::awake() {
    screen_parts::requireParts(*this, "Color_Image", {{"img", img}});
}

void Color_Image::start() {
    if (!img) {
        return;
    }
    // It stays empty when no switch is on, and the image then keeps the colour it has.
    std::optional<engine::Color> colour;
    UIController* manager = UIController::me.get();
    // A theme switch without a manager does not fall back to MyColor, even with isMyColor on.
    if (isMainColor1 || isMainColor2 || isMainColor3 || isMainColor4) {
        if (manager != nullptr) {
            colour = isMainColor1   ? manager->MainColor1
                     : isMainColor2 ? manager->MainColor2
                     : isMainColor3 ? manager->MainColor3
                                    : manager->MainColor4;
        }
    } else if (isMyColor) {
        colour = MyColor;
    }
    if (colour) {
        PressFeedback::ColorAtOnce(img.get(), *colour);
    }
}

void Color_Image::onDestroy() {
    if (img) {
        engine::Tweens::kill(img.get());
    }
}
