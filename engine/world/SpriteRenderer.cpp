/*
 * Maps a sprite's rectangle through its object and the camera to a screen quad, then paints it.
 * Without a picture the flash is mixed into the fill colour here; with one, colour and flash go to
 * the painter separately.
 */
#include "engine/world/SpriteRenderer.hpp"

#include <algorithm>
#include <utility>

#include "engine/Object.hpp"
#include "engine/world/WorldCamera.hpp"

namespace engine {

const std::string& SpriteRenderer::name() const {
    return object().name();
}

Color SpriteRenderer::drawnColor() const {
    const float flash = std::clamp(material_.flash, 0.0f, 1.0f);
    return {lerp(color_.r, 1, flash), lerp(color_.g, 1, flash), lerp(color_.b, 1, flash), color_.a};
}

Quad SpriteRenderer::screenQuad(const WorldCamera& camera, Vec2 view) const {
    // A width of 2 spans -1 to 1 with pivot 0.5, and 0 to 2 with pivot 0.
    float left = -pivot.x * size.x;
    float right = left + size.x;
    float bottom = -pivot.y * size.y;
    float top = bottom + size.y;
    // Swapping edges mirrors the corner order while the sprite covers the same area, even with an
    // off-centre pivot.
    if (flipX) {
        std::swap(left, right);
    }
    if (flipY) {
        std::swap(bottom, top);
    }
    auto corner = [&](float x, float y) {
        return camera.worldToScreen(object().transformPoint({x, y, 0}), view);
    };
    return {{corner(left, bottom), corner(left, top), corner(right, top), corner(right, bottom)}};
}

void SpriteRenderer::draw(Painter& painter, const WorldCamera& camera) const {
    const Quad quad = screenQuad(camera, painter.size());
    if (picture_.empty()) {
        painter.fillQuad(quad, drawnColor());
    } else {
        painter.drawPicture(picture_, quad, color_, std::clamp(material_.flash, 0.0f, 1.0f));
    }
}

}  // namespace engine
