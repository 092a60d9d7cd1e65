#pragma once
// The order in which UI elements are drawn (and so the reverse order in which they take taps):
// canvases by sorting order, then each canvas's tree in order. What lies wholly under a later
// opaque graphic that covers the whole surface is not drawn at all.

#include <vector>

#include "engine/Math.hpp"

namespace engine {

class Canvas;
class Graphic;
class Mask;
class Painter;

class DrawOrder {
public:
    /// Active canvases, lowest sorting order first; equal orders keep tree order.
    static std::vector<Canvas*> canvases();
    /// Every active, enabled graphic in drawing order.
    static std::vector<Graphic*> graphics();
    /// Whether the point lies inside every mask above the graphic.
    static bool insideMasks(const Graphic& graphic, Vec2 worldPoint);
    /// A frame's drawing of every canvas: the graphics and the mask clips in order, starting
    /// from the last graphic that hides everything drawn before it.
    class Plan {
    public:
        /// Whether a graphic covers the whole surface, so nothing beneath it shows (the world).
        bool coversSurface() const { return covers_; }
        void draw(Painter& painter) const;

    private:
        friend class DrawOrder;
        struct Step {
            Graphic* graphic = nullptr;  // drawn at the alpha, else the mask's clip
            float alpha = 1;
            Mask* mask = nullptr;
            bool beginsClip = false;
        };
        std::vector<Step> steps_;
        size_t first_ = 0;
        bool covers_ = false;
    };
    /// The plan for a surface of the size.
    static Plan plan(Vec2 surfaceSize);
    /// Draws every canvas through the painter.
    static void drawAll(Painter& painter);
};

}  // namespace engine
