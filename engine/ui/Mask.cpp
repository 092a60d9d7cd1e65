/*
 * Turns the object's rectangle into a painter clip and a hit test. Clips are pushed and popped, so
 * each beginClip needs its matching endClip.
 */
#include "engine/ui/Mask.hpp"

#include "engine/Object.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

bool RectMask::contains(Vec2 worldPoint) const {
    return RectTransform::of(object()).containsWorldPoint(worldPoint);
}

void RectMask::beginClip(Painter& painter) const {
    const Rect r = RectTransform::of(object()).worldRect();
    painter.pushClip(r.x, r.y, r.width, r.height);
}

void RectMask::endClip(Painter& painter) const {
    painter.popClip();
}

}  // namespace engine
