/*
 * Derives a number of columns and rows from the constraint, reports the size they take, and places
 * the children by index. Measuring and arranging each work out the columns for themselves, so a
 * change to one switch usually needs the same change in the other. A flexible grid's height
 * depends on the width it has at that moment, so the width must be settled before the height is
 * measured.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Division rounded up, for counts that are not negative: 5 children in rows of 2 need 3 rows. A
// divisor of zero or less gives 0.
int ceilDiv(int a, int b) {
    return b <= 0 ? 0 : a / b + (a % b > 0 ? 1 : 0);
}

}  // namespace

int GridLayoutGroup::count() const {
    return static_cast<int>(layoutChildren().size());
}

int GridLayoutGroup::fitting(Axis axis) const {
    const bool across = axis == Axis::Horizontal;
    const float cell = (across ? cellSize.x : cellSize.y) + (across ? spacing.x : spacing.y);
    // Cells that take no room would fit without end, and the division below needs a positive step.
    if (cell <= 0) {
        return INT_MAX;
    }
    // A row of n cells has only n - 1 gaps, so one gap is added to the room to match a step of
    // cell plus gap. A width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const float room =
        (across ? size().x : size().y) - paddingOn(axis) + (across ? spacing.x : spacing.y);
    // The small allowance keeps a row that fits exactly from losing its last cell to rounding.
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / cell)));
}

LayoutSizes GridLayoutGroup::measure(Axis axis) const {
    const int n = count();
    const int fixed = std::max(1, constraintCount);
    if (axis == Axis::Horizontal) {
        int minColumns = 1, preferredColumns = 1;
        switch (constraint) {
            case Constraint::FixedColumnCount:
                minColumns = preferredColumns = fixed;
                break;
            case Constraint::FixedRowCount:
                minColumns = preferredColumns = ceilDiv(n, fixed);
                break;
            case Constraint::Flexible:
                minColumns = 1;
                // Prefers a block about as wide as it is high in cells: 10 children ask for 4
                // columns.
                preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
                break;
        }
        // The last column has no gap after it: 3 columns of 100 with gaps of 10 take 330 - 10 =
        // 320, plus the padding.
        auto width = [&](int columns) {
            return paddingOn(axis) + (cellSize.x + spacing.x) * static_cast<float>(columns) -
                   spacing.x;
        };
        return {width(minColumns), width(preferredColumns), -1};
    }
    int rows = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            rows = ceilDiv(n, fixed);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            break;
        case Constraint::Flexible:
            rows = ceilDiv(n, fitting(Axis::Horizontal));
            break;
    }
    const float height =
        paddingOn(axis) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    return {height, height, -1};
}

std::vector<LayoutGroup::Placement> GridLayoutGroup::arrange() const {
    const std::vector<RectTransform*> children = layoutChildren();
    const int n = static_cast<int>(children.size());
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Even with fixed rows the cells fill row by row: 5 children in 2 rows make 3 columns,
            // holding 3 and then 2. An empty group still gets one column, as the count is a
            // divisor below.
            columns = std::max(1, ceilDiv(n, fixed));
            break;
        case Constraint::Flexible:
            columns = fitting(Axis::Horizontal);
            break;
    }
    // The block of cells actually used is aligned in the group as a whole.
    const int usedColumns = std::clamp(columns, 1, std::max(1, n));
    const int usedRows = std::max(1, ceilDiv(n, columns));
    const float blockWidth = static_cast<float>(usedColumns) * cellSize.x +
                             static_cast<float>(usedColumns - 1) * spacing.x;
    const float blockHeight =
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const float left = startOffset(Axis::Horizontal, blockWidth);
    const float top = startOffset(Axis::Vertical, blockHeight);
    std::vector<Placement> placements;
    for (int i = 0; i < n; ++i) {
        // The index wraps at the full column count, not the used one: with 3 columns, index 4
        // lands in column 1 of row 1.
        const auto column = static_cast<float>(i % columns);
        const auto row = static_cast<float>(i / columns);
        placements.push_back(
            {children[static_cast<size_t>(i)],
             {left + (cellSize.x + spacing.x) * column, top + (cellSize.y + spacing.y) * row},
             cellSize});
    }
    return placements;
}

}  // namespace engine
