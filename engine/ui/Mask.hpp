#pragma once
// A component that limits the drawing and the taps of its object's descendants to a shape.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Painter;

class Mask : public Component {
public:
    /// Whether a world point lies in the opening.
    virtual bool contains(Vec2 worldPoint) const = 0;
    /// Limits the painter to the opening (as tightly as the painter can) until endClip.
    virtual void beginClip(Painter& painter) const = 0;
    virtual void endClip(Painter& painter) const = 0;
    /// Whether the mask's own object is drawn too (a rounded opening's frame, say).
    bool showMaskGraphic = true;
};

/// Clips to the object's rectangle.
class RectMask : public Mask {
public:
    bool contains(Vec2 worldPoint) const override;
    void beginClip(Painter& painter) const override;
    void endClip(Painter& painter) const override;
};

}  // namespace engine
