#pragma once
// Where and how a laid-out text is painted.

#include "engine/Math.hpp"

namespace engine {

struct PaintParams {
    /// Where the layout box's top left goes, in the renderer's pixels.
    Vec2 origin;
    /// Positive factors applied from the origin.
    Vec2 scale{1, 1};
    /// Degrees clockwise on screen, about the origin.
    float rotation = 0;
    /// The label's colour: text without a colour tag takes it, and its alpha caps every glyph's
    /// alpha, so fading a label fades its tagged text with it.
    Color color;
    /// Multiplies every alpha (a canvas group's).
    float opacity = 1;
};

}  // namespace engine
