/*
 * Tests points in the object's own space against an ellipse, and brackets drawing with a pushed
 * clip that endClip() must pop.
 */
#include "engine/ui/RoundMask.hpp"

#include "engine/Object.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

bool RoundMask::contains(Vec2 worldPoint) const {
    const Vec3 scale = object().lossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;  // closed: no space can map back into the rectangle
    }
    const RectTransform& rect = RectTransform::of(object());
    const Rect r = rect.rect();
    // Also keeps the divisions below from dividing by zero.
    if (r.width <= 0 || r.height <= 0) {
        return false;
    }
    const Vec3 local = object().inverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    const Vec2 centre = r.center();
    // Dividing by half the size turns the ellipse into a unit circle. In a 200 by 100 rectangle, a
    // point 60 right of and 30 above the centre gives 0.6 and 0.6, and 0.72 is inside.
    const float dx = (local.x - centre.x) / (r.width / 2);
    const float dy = (local.y - centre.y) / (r.height / 2);
    return dx * dx + dy * dy <= 1;
}

void RoundMask::beginClip(Painter& painter) const {
    const Rect r = RectTransform::of(object()).worldRect();
    painter.pushClip(r.x, r.y, r.width, r.height);
}

void RoundMask::endClip(Painter& painter) const {
    painter.popClip();
}

}  // namespace engine
