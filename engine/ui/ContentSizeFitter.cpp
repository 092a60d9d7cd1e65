/*
 * Resizes an object's rectangle to its minimum or preferred layout size on the chosen axes. It
 * remembers the last target and modes, so a repeated pass with nothing new stops early.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/Object.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

float fitted(ContentSizeFitter::FitMode mode, const LayoutSizes& sizes, float own) {
    switch (mode) {
        case ContentSizeFitter::FitMode::MinSize:
            return sizes.min;
        case ContentSizeFitter::FitMode::PreferredSize:
            return sizes.preferred;
        case ContentSizeFitter::FitMode::Unconstrained:
            break;
    }
    // The current size goes back in, so an unconstrained axis stays as it is.
    return own;
}

}  // namespace

bool ContentSizeFitter::applyLayout(bool force) {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) {
        // Forgets the last target, so that turning a fit on again applies it afresh.
        hasApplied_ = false;
        return false;
    }
    RectTransform& rect = RectTransform::of(object());
    const Rect own = rect.rect();
    const Vec2 target{
        fitted(horizontalFit, LayoutSource::of(object(), Axis::Horizontal), own.width),
        fitted(verticalFit, LayoutSource::of(object(), Axis::Vertical), own.height)};
    // An unconstrained axis follows whatever else sets it; only the fitted axes are compared.
    const bool same = hasApplied_ && appliedHorizontal_ == horizontalFit &&
                      appliedVertical_ == verticalFit &&
                      (horizontalFit == FitMode::Unconstrained || applied_.x == target.x) &&
                      (verticalFit == FitMode::Unconstrained || applied_.y == target.y);
    // While the target stays the same, a size set from elsewhere is left alone unless force is
    // set.
    if (same && !force) {
        return false;
    }
    hasApplied_ = true;
    applied_ = target;
    appliedHorizontal_ = horizontalFit;
    appliedVertical_ = verticalFit;
    // The target is already recorded, but false is returned because the rectangle did not change.
    if (target == Vec2{own.width, own.height}) {
        return false;
    }
    rect.setSize(target);
    return true;
}

}  // namespace engine
