#pragma once
// A drawable UI element: colour, tap target, and the drawing it does through a Painter.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Painter;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    /// Whether taps stop at this element (the pointer events see it).
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    /// Draws the element; alpha is the product of the groups above it.
    virtual void draw(Painter& painter, float groupAlpha) = 0;
    /// Whether drawing the element hides the whole surface of the size, so that nothing drawn
    /// before it needs drawing.
    virtual bool coversOpaquely(Vec2 surfaceSize, float groupAlpha) const {
        (void)surfaceSize;
        (void)groupAlpha;
        return false;
    }

protected:
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
