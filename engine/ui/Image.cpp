/*
 * Turns the element's rectangle into a screen quad and picks one painter call for it. Drawing
 * tries a partial radial fill first, then the picture, then the plain shape, and stops at the
 * first that applies. The cover test uses the same quad to decide whether the image hides the
 * whole surface.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// Leaves the rectangle alone unless both sides of the native size are positive.
void Image::setNativeSize() {
    if (nativeSize.x > 0 && nativeSize.y > 0) {
        rectTransform().setSize(nativeSize);
    }
}

Quad Image::screenQuad() const {
    // The cut is made in local space, before the transform, so a rotated image still fills along
    // its own side. A width of 200 at 0.25 becomes 50, with the x edge fixed. A radial fill keeps
    // the whole rectangle here.
    Rect r = rectTransform().rect();
    if (fillMethod == FillMethod::Horizontal) {
        r.width *= fillAmount_;
    } else if (fillMethod == FillMethod::Vertical) {
        r.height *= fillAmount_;
    }
    Quad quad;
    const Vec3 c0 = object().transformPoint({r.x, r.y, 0});
    const Vec3 c1 = object().transformPoint({r.x, r.yMax(), 0});
    const Vec3 c2 = object().transformPoint({r.xMax(), r.yMax(), 0});
    const Vec3 c3 = object().transformPoint({r.xMax(), r.y, 0});
    quad.corners[0] = {c0.x, c0.y};
    quad.corners[1] = {c1.x, c1.y};
    quad.corners[2] = {c2.x, c2.y};
    quad.corners[3] = {c3.x, c3.y};
    return quad;
}

bool Image::coversOpaquely(Vec2 surfaceSize, float groupAlpha) const {
    // A picture may be transparent anywhere; only the plain shape is known to be opaque.
    if (color_.a * groupAlpha < 1 || !picture.empty() || shape != Shape::Rectangle ||
        (fillMethod != FillMethod::None && fillAmount_ < 1)) {
        return false;
    }
    const Quad quad = screenQuad();
    const Vec2* c = quad.corners;
    // The shoelace sum gives twice the signed area: the sign tells which way round the corners
    // run, and a value near zero means a collapsed quad whose edges have no useful inner side.
    float twiceArea = 0;
    for (int i = 0; i < 4; ++i) {
        twiceArea += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
    }
    if (std::abs(twiceArea) < 1) {
        return false;
    }
    // Every corner of the surface on the inner side of each edge of the (convex) quad, whichever
    // way round its corners run; a hair outside still counts, as the fill's pixels reach it.
    constexpr float kTolerance = 0.01f;
    const float inward = twiceArea > 0 ? 1.0f : -1.0f;
    const Vec2 surfaceCorners[4] = {{0, 0}, {0, surfaceSize.y}, surfaceSize, {surfaceSize.x, 0}};
    // Both shapes are convex, so when the four surface corners lie inside every edge, the whole
    // surface does.
    for (int i = 0; i < 4; ++i) {
        const Vec2 edge = c[(i + 1) % 4] - c[i];
        const float length = std::hypot(edge.x, edge.y);
        for (const Vec2& p : surfaceCorners) {
            const float cross = edge.x * (p.y - c[i].y) - edge.y * (p.x - c[i].x);
            // The cross product is the distance from the edge times the edge's length, so the
            // tolerance is scaled by the length instead of dividing.
            if (inward * cross < -kTolerance * length) {
                return false;
            }
        }
    }
    return true;
}

void Image::draw(Painter& painter, float groupAlpha) {
    Color tint = color_;
    tint.a *= groupAlpha;
    if (tint.a <= 0 || fillAmount_ <= 0) {
        return;
    }
    const Quad quad = screenQuad();
    // Once the radial fill is complete, the image goes on to the picture or shape below.
    if (fillMethod == FillMethod::Radial360 && fillAmount_ < 1) {
        painter.fillRadial(quad, fillAmount_, tint);
        return;
    }
    // When the painter reports that it did not draw the picture, the shape is drawn in its place.
    if (!picture.empty() && painter.drawPicture(picture, quad, tint, 0)) {
        return;
    }
    // The quad is already in screen units while the corner radius is local, so it is scaled to
    // match, by the horizontal scale alone.
    const float scale = object().lossyScale().x;
    switch (shape) {
        case Shape::Rectangle:
            painter.fillQuad(quad, tint);
            break;
        case Shape::RoundedRectangle:
            painter.fillRoundedQuad(quad, cornerRadius * scale, tint);
            break;
        case Shape::Ellipse:
            painter.fillEllipse(quad, tint);
            break;
        case Shape::OutsideEllipse:
            painter.fillOutsideEllipse(quad, tint);
            break;
    }
}

}  // namespace engine
