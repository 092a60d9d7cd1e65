#pragma once
// A mask whose opening is the ellipse inscribed in its object's rectangle, following the object's
// scale and rotation: shrinking the object closes a round hole onto a point.
//
// Taps are tested against the ellipse itself. The painter clips only to rectangles, so drawing is
// clipped to the ellipse's bounding rectangle: what the children draw in the corners outside the
// ellipse but inside that rectangle still shows. The cover a transition shows around the opening
// is the mask object's own image, drawn as Image::Shape::OutsideEllipse.

#include "engine/ui/Mask.hpp"

namespace engine {

class RoundMask : public Mask {
public:
    bool contains(Vec2 worldPoint) const override;
    void beginClip(Painter& painter) const override;
    void endClip(Painter& painter) const override;
};

}  // namespace engine
