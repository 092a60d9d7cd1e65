#pragma once
// Children in one row or one column: each gets its size along the line from its minimum,
// preferred and flexible sizes, and across the line fills or keeps its own size.

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Between neighbours along the line.
    float spacing = 0;
    /// The group sets the children's widths (heights) from their layout sizes; off, they keep
    /// their own.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// The children share the spare room as if each were at least 1 flexible: along the line
    /// they grow (or their cells do, when the group does not control their size), across it
    /// they fill the group.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

    LayoutSizes measure(Axis axis) const override;
    std::vector<Placement> arrange() const override;

private:
    bool alongLine(Axis axis) const { return (axis == Axis::Vertical) == vertical_; }
    /// A child's sizes as this group sees them: its own size when the group does not control
    /// that axis, at least 1 flexible when forced to expand.
    LayoutSizes childSizes(const RectTransform& child, Axis axis) const;
    /// Positions (from the left or top) and sizes of the children along one axis.
    void arrangeAxis(Axis axis, const std::vector<RectTransform*>& children,
                     std::vector<Placement>& placements) const;

    bool vertical_;
};

}  // namespace engine
