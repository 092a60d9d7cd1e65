#pragma once
// The order in which UI elements are drawn (and so the reverse order in which they take taps):
// canvases by sorting order, then each canvas's tree in order.

#include <vector>

#include "engine/Math.hpp"

namespace engine {

class Canvas;
class Graphic;
class Painter;

class DrawOrder {
public:
    /// Active canvases, lowest sorting order first; equal orders keep tree order.
    static std::vector<Canvas*> canvases();
    /// Every active, enabled graphic in drawing order.
    static std::vector<Graphic*> graphics();
    /// Whether the point lies inside every mask above the graphic.
    static bool insideMasks(const Graphic& graphic, Vec2 worldPoint);
    /// Draws every canvas through the painter.
    static void drawAll(Painter& painter);
};

}  // namespace engine
