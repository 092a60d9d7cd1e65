#pragma once
// A filled rectangle, rounded rectangle, ellipse or picture, with an optional fill amount; or a
// cover over the whole screen but the ellipse in its rectangle (a round mask's).

#include <string>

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

private:
    float fillAmount_ = 1;
};

}  // namespace engine
