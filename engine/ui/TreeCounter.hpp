#pragma once
// Counts the rows of a grouped list: each group is a header row followed by its item rows.

#include <vector>

namespace engine {

class TreeCounter {
public:
    struct Position {
        int group = -1;
        /// -1 for the group's header row.
        int item = -1;
    };

    void setGroups(std::vector<int> itemCounts);
    int groupCount() const { return static_cast<int>(itemCounts_.size()); }
    int itemCount(int group) const;
    /// Header and item rows of every group.
    int totalRows() const;
    /// The flat row index of a group's header (item -1) or of one of its items.
    int rowIndex(int group, int item = -1) const;
    /// The group and item of a flat row index; group -1 when out of range.
    Position positionOf(int row) const;

private:
    std::vector<int> itemCounts_;
    std::vector<int> headerRows_;  // flat index of each group's header
};

}  // namespace engine
