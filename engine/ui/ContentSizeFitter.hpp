#pragma once
// Sizes its object to what its content asks for: the minimum or preferred size of the object's
// size sources (a layout group, a label), per axis.

#include "engine/Math.hpp"
#include "engine/ui/LayoutController.hpp"

namespace engine {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

protected:
    bool applyLayout(bool force) override;
    int orderOnObject() const override { return 0; }

private:
    bool hasApplied_ = false;
    Vec2 applied_{};
    FitMode appliedHorizontal_ = FitMode::Unconstrained;
    FitMode appliedVertical_ = FitMode::Unconstrained;
};

}  // namespace engine
