#pragma once
// Children in cells of one size, row after row from the top-left.

#include "engine/ui/LayoutGroup.hpp"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint {
        /// As many columns as fit the group's width.
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    /// Every child is sized to the cell.
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    /// The number of columns or rows that a fixed constraint keeps (at least 1).
    int constraintCount = 2;

protected:
    LayoutSizes measure(Axis axis) const override;
    std::vector<Placement> arrange() const override;

private:
    int count() const;
    /// Cells that fit across the group's size on an axis, at least 1.
    int fitting(Axis axis) const;
};

}  // namespace engine
