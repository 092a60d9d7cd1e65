#pragma once
// A filled rectangle, rounded rectangle, ellipse or picture, with an optional fill amount; or a
// cover over the whole screen but the ellipse in its rectangle (a round mask's).

#include <string>

#include "engine/render/Painter.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Image : public Graphic {
public:
    enum class Shape { Rectangle, RoundedRectangle, Ellipse, OutsideEllipse };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    /// A picture by resource name; empty draws the shape in the colour.
    std::string picture;
    Shape shape = Shape::Rectangle;
    float cornerRadius = 0;
    FillMethod fillMethod = FillMethod::None;
    /// From 0 to 1: how much of the image is drawn (horizontal fill from the left, vertical from
    /// the bottom, radial clockwise from the top).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    /// The picture's own size, when it is known.
    Vec2 nativeSize{0, 0};
    void setNativeSize();

    void draw(Painter& painter, float groupAlpha) override;
    /// A plain opaque rectangle, whole, over every corner of the surface.
    bool coversOpaquely(Vec2 surfaceSize, float groupAlpha) const override;

private:
    /// The rectangle's corners on the screen, cut to the fill amount along a straight fill.
    Quad screenQuad() const;

    float fillAmount_ = 1;
};

}  // namespace engine
