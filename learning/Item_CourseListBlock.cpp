/*
 * Builds one block of course buttons for an inclusive range of course numbers. Init stores the
 * range, sets the grid for the device class and then creates the buttons, padding the last group
 * with empty cells. The buttons are also added to a list on Page_CourseList that lies outside the
 * block, so they can be reached without it.
 */
#include "learning/Item_CourseListBlock.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/courseButtonScript.hpp"
#include "screens/RequiredParts.hpp"

namespace {

struct GridLook {
    int perRow;
    float cell;
    float spacing;
};

// The row widths these give are 5 x 200 + 4 x 50 = 1200, about 1100 for PhoneGrid, and 4 x 202.5 +
// 3 x 30 = 900.
constexpr GridLook TabletGrid{5, 200, 50};
constexpr GridLook PhoneGrid{4, 240, 46.66666f};
constexpr GridLook LongPhoneGrid{4, 202.5f, 30};

}  // namespace

void Item_CourseListBlock::awake() {
    screen_parts::requireParts(*this, "Item_CourseListBlock", {{"GL", GL}, {"GL_Trans", GL_Trans}});
}

void Item_CourseListBlock::Init(int start, int end, int passed) {
    course_start = start;
    course_end = end;
    course_passed = passed;
    SetLayoutByDevice();
    CreateButtons();
}

void Item_CourseListBlock::SetLayoutByDevice() {
    GridLook look{};
    switch (GameManager::TheDevice) {
        case ObjectInSceenInfo::iPad:
            look = TabletGrid;
            break;
        case ObjectInSceenInfo::iPhoneTall:
            look = PhoneGrid;
            break;
        case ObjectInSceenInfo::iPhoneX:
            look = LongPhoneGrid;
            break;
        default:
            // Not classified yet: the resource's own layout stands.
            return;
    }
    num_per_row = look.perRow;
    if (GL) {
        GL->cellSize = {look.cell, look.cell};
        GL->spacing = {look.spacing, look.spacing};
        GL->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        GL->constraintCount = num_per_row;
    }
}

// Spacing lies only between columns, hence one gap fewer than cells. It reads the grid itself, so
// it also holds when the resource's own layout was kept.
float Item_CourseListBlock::RowWidth() const {
    if (!GL) {
        return 0;
    }
    const auto columns = static_cast<float>(GL->constraintCount);
    return columns * GL->cellSize.x + (columns - 1) * GL->spacing.x;
}

void Item_CourseListBlock::CreateButtons() {
    engine::Object* parent = GL_Trans ? GL_Trans.get() : &object();
    int count = 0;
    // Both ends are included: 1 to 20 makes twenty buttons, and an end below the start makes none.
    for (int n = course_start; n <= course_end; ++n) {
        engine::Object* made = engine::ResourceCatalog::instantiate(courseButtonPrefab, parent);
        auto* button = made != nullptr ? made->getComponent<courseButtonScript>() : nullptr;
        // A number whose button could not be obtained is skipped and left out of the count used
        // for padding.
        if (button == nullptr) {
            continue;
        }
        button->Init(n, course_passed);
        Page_CourseList::courseButtonScriptList.emplace_back(button);
        ++count;
    }
    // A full last group, or no buttons at all, needs no padding; without this return the loop
    // would add a whole group of empty cells. If FillGroup were 4, six buttons would get two empty
    // cells.
    if (count % FillGroup == 0) {
        return;
    }
    for (int k = count % FillGroup; k < FillGroup; ++k) {
        engine::ResourceCatalog::instantiate(emptyCellPrefab, parent);
    }
}
