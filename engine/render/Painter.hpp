#pragma once
// What UI elements and sprites draw through; the window and the offscreen surface implement it.

#include <string>

#include "engine/Math.hpp"

struct SDL_Renderer;

namespace engine {

class TextPainter;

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
    /// A pie of the ellipse in the quad, from the top going clockwise over fraction of a turn.
    virtual void fillRadial(const Quad& quad, float fraction, Color color) = 0;
    /// A picture by resource name, stretched over the quad; false when it cannot be found.
    virtual bool drawPicture(const std::string& name, const Quad& quad, Color tint) = 0;
    /// Restricts drawing to the intersection with an axis-aligned screen rectangle.
    virtual void pushClip(float x, float y, float width, float height) = 0;
    virtual void popClip() = 0;
    /// The SDL renderer underneath, for drawing that goes to it directly (text), in its own
    /// coordinates (origin top left) and under the current clip; null when there is none.
    virtual SDL_Renderer* sdlRenderer() { return nullptr; }
    /// Draws laid-out text onto sdlRenderer(); null when the painter cannot draw text.
    virtual TextPainter* textPainter() { return nullptr; }
};

}  // namespace engine
