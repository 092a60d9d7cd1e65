#pragma once
// A block of the course grid: creates the buttons of a run of courses, lays them out by device
// class and fills the last row with empty cells.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class GridLayoutGroup;
}  // namespace engine

class Item_CourseListBlock : public engine::Component {
public:
    /// The last row is filled in fours, whatever the device's row length.
    static constexpr int FillGroup = 4;

    engine::Handle<engine::GridLayoutGroup> GL;
    /// The parent of the created buttons.
    engine::Handle<engine::Object> GL_Trans;
    /// Resources of one course button and of one empty cell.
    std::string courseButtonPrefab = "ItemPrefab_CourseButton";
    std::string emptyCellPrefab = "ItemPrefab_CourseEmpty";

    int num_per_row = 4;
    int course_start = 0;
    int course_end = 0;
    int course_passed = 0;

    /// Stores the numbers (1-based, inclusive) and builds the block's buttons, which enter
    /// Page_CourseList::courseButtonScriptList in course order.
    void Init(int course_start, int course_end, int course_passed);

    /// The width a full row of the grid takes, spacing included.
    float RowWidth() const;

protected:
    void awake() override;

private:
    void SetLayoutByDevice();
    void CreateButtons();
};
