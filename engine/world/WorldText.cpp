/*
 * Turns a world-space text into a laid-out block at a whole pixel size and paints it centred on
 * its object's projected position. The layout is kept between draws and rebuilt when the text, the
 * size or the camera's zoom calls for it.
 */
#include "engine/world/WorldText.hpp"

#include <cmath>

#include "engine/Object.hpp"
#include "engine/render/Painter.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/RichText.hpp"
#include "engine/world/WorldCamera.hpp"

namespace engine {

void WorldText::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layout_.reset();
    }
}

void WorldText::setSize(float size) {
    if (size != size_) {
        size_ = size;
        layout_.reset();
    }
}

void WorldText::draw(Painter& painter, const WorldCamera& camera) const {
    if (text_.empty() || color_.a <= 0) {
        return;
    }
    const Vec2 view = painter.size();
    const Vec3 at = object().position();
    const Vec2 centre = camera.worldToScreen(at, view);
    // The pixels in one world unit, measured by projecting a second point one unit higher. At 100
    // pixels per unit, a size of 0.5 gives a 50-pixel font.
    const float pixelsPerUnit =
        std::abs(camera.worldToScreen({at.x, at.y + 1, at.z}, view).y - centre.y);
    const int pixels = static_cast<int>(std::lround(size_ * pixelsPerUnit));
    if (pixels <= 0) {
        return;
    }
    if (!layout_ || pixels != laidOutPixels_) {
        TextStyle style;
        style.size = static_cast<float>(pixels);
        LayoutOptions options;
        options.wrap = false;
        options.horizontal = HAlign::Center;
        options.vertical = VAlign::Middle;
        // Numbers and words from the game, never markup.
        layout_ =
            TextLayout::build(RichText::parse(text_, style, true), FontLibrary::shared(), options);
        laidOutPixels_ = pixels;
    }
    // Scale and colour are applied at paint time, so changing them keeps the cached layout. The
    // absolute values keep a mirrored object from flipping its text.
    const Vec3 scale = object().lossyScale();
    PaintParams params;
    params.origin = centre;
    params.scale = {std::abs(scale.x), std::abs(scale.y)};
    params.color = color_;
    painter.drawText(*layout_, params);
}

}  // namespace engine
