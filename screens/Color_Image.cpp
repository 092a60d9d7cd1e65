#include "screens/Color_Image.hpp"

#include <optional>

#include "engine/Tweens.hpp"
#include "screens/PageManagerCalls.hpp"
#include "screens/PressFeedback.hpp"

void Color_Image::start() {
    if (!img) {
        return;
    }
    std::optional<engine::Color> colour;
    if (isMainColor1) {
        colour = PageManagerCalls::MainColor(1);
    } else if (isMainColor2) {
        colour = PageManagerCalls::MainColor(2);
    } else if (isMainColor3) {
        colour = PageManagerCalls::MainColor(3);
    } else if (isMainColor4) {
        colour = PageManagerCalls::MainColor(4);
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
