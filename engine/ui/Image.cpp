#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/Object.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    if (nativeSize.x > 0 && nativeSize.y > 0) {
        rectTransform().setSize(nativeSize);
    }
}

void Image::draw(Painter& painter, float groupAlpha) {
    Color tint = color_;
    tint.a *= groupAlpha;
    if (tint.a <= 0 || fillAmount_ <= 0) {
        return;
    }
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
    if (fillMethod == FillMethod::Radial360 && fillAmount_ < 1) {
        painter.fillRadial(quad, fillAmount_, tint);
        return;
    }
    if (!picture.empty() && painter.drawPicture(picture, quad, tint, 0)) {
        return;
    }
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
