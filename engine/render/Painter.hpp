#pragma once
// What UI elements and sprites draw through; the window and the offscreen surface implement it.

#include <string>

#include "engine/Math.hpp"
#include "engine/text/PaintParams.hpp"

namespace engine {

class TextLayout;

/// A quad in screen pixels (origin bottom left, y up), corners in the order bottom-left,
/// top-left, top-right, bottom-right.
struct Quad {
    Vec2 corners[4];
};

class Painter {
public:
    virtual ~Painter() = default;
    /// The drawing surface's size in pixels.
    virtual Vec2 size() const = 0;
    virtual void fillQuad(const Quad& quad, Color color) = 0;
    /// A quad with rounded corners (radius in pixels) or an ellipse inscribed in the quad.
    virtual void fillRoundedQuad(const Quad& quad, float radius, Color color) = 0;
    virtual void fillEllipse(const Quad& quad, Color color) = 0;
    /// Everything on the surface but the ellipse inscribed in the quad: a cover with a round hole.
    virtual void fillOutsideEllipse(const Quad& quad, Color color) = 0;
    /// A pie of the ellipse in the quad, from the top going clockwise over fraction of a turn.
    virtual void fillRadial(const Quad& quad, float fraction, Color color) = 0;
    /// A picture by resource name, stretched over the quad and tinted, then whitened: from 0 (as
    /// it is) to 1 (a white silhouette), its transparency kept. False when it cannot be found.
    virtual bool drawPicture(const std::string& name, const Quad& quad, Color tint,
                             float whiten) = 0;
    /// Laid-out text; the params' origin is the layout box's top left in screen pixels (y up),
    /// and the text runs down from it.
    virtual void drawText(const TextLayout& layout, const PaintParams& params) = 0;
    /// Restricts drawing to the intersection with an axis-aligned screen rectangle.
    virtual void pushClip(float x, float y, float width, float height) = 0;
    virtual void popClip() = 0;
    /// Puts down what the painter holds back to draw in one go (pictures that share a texture);
    /// the end of every frame calls it, before the frame is shown or read.
    virtual void flush() {}
};

}  // namespace engine
