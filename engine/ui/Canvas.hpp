#pragma once
// The root of a UI tree: maps a reference resolution to the screen and orders its drawing.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Canvas : public Component {
public:
    /// The resolution the layouts were designed for; the scaler fits it to the screen.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);
    /// 0 matches the width, 1 the height, between blends them on a logarithmic scale.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    /// Canvases draw in rising order; the higher one takes taps first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    float scaleFactor() const { return scaleFactor_; }
    /// The canvas's size in its own units (the screen divided by the scale factor).
    Vec2 size() const;
    /// Recomputes the scale and size from the screen; runs on its own when the screen changes.
    void refresh();

    /// Scale factor for a screen size, reference resolution and match.
    static float scaleFor(Vec2 screen, Vec2 reference, float match);

protected:
    void awake() override;
    void update() override;

private:
    Vec2 referenceResolution_{1080, 1920};
    float match_ = 0;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    int screenWidth_ = -1;
    int screenHeight_ = -1;
};

}  // namespace engine
