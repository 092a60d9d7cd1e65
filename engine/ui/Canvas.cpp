/*
 * Keeps the root rectangle matched to the screen: each refresh derives a scale factor, applies it
 * to the object and sizes the rectangle in unscaled units.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    const double logWidth = std::log2(screen.x / reference.x);
    const double logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms treats doubling and halving alike: a screen of 2160x1920 against
    // 1080x1920 at match 0.5 gives 2^0.5, about 1.41.
    return static_cast<float>(std::exp2(logWidth + (logHeight - logWidth) * match));
}

void Canvas::setReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    refresh();
}

void Canvas::setMatchWidthOrHeight(float match) {
    match_ = match;
    refresh();
}

Vec2 Canvas::size() const {
    return {Platform::screenWidth() / scaleFactor_, Platform::screenHeight() / scaleFactor_};
}

void Canvas::awake() {
    refresh();
}

void Canvas::update() {
    // Polled on each update, so a resize takes effect without an event.
    if (Platform::screenWidth() != screenWidth_ || Platform::screenHeight() != screenHeight_) {
        refresh();
    }
}

void Canvas::refresh() {
    screenWidth_ = Platform::screenWidth();
    screenHeight_ = Platform::screenHeight();
    const Vec2 screen{static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
    // Must be set before size() is called below, which divides by it.
    scaleFactor_ = scaleFor(screen, referenceResolution_, match_);
    auto& rect = RectTransform::of(object());
    object().setLocalScale({scaleFactor_, scaleFactor_, 1});
    object().setLocalPosition({screen.x / 2, screen.y / 2, 0});
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(size());
}

}  // namespace engine
