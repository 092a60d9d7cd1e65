/*
 * Maps between flat row numbers and group and item pairs, using header positions that setGroups
 * sums up once.
 */
#include "engine/ui/TreeCounter.hpp"

#include <algorithm>

namespace engine {

void TreeCounter::setGroups(std::vector<int> itemCounts) {
    itemCounts_ = std::move(itemCounts);
    headerRows_.clear();
    int row = 0;
    for (int& count : itemCounts_) {
        // A negative count is stored as 0, so headerRows_ stays strictly increasing, as the binary
        // search in positionOf requires.
        count = std::max(0, count);
        headerRows_.push_back(row);
        row += count + 1;
    }
}

int TreeCounter::itemCount(int group) const {
    return group >= 0 && group < groupCount() ? itemCounts_[static_cast<size_t>(group)] : 0;
}

int TreeCounter::totalRows() const {
    return headerRows_.empty() ? 0 : headerRows_.back() + itemCounts_.back() + 1;
}

int TreeCounter::rowIndex(int group, int item) const {
    if (group < 0 || group >= groupCount()) {
        return -1;
    }
    return headerRows_[static_cast<size_t>(group)] + 1 + item;
}

TreeCounter::Position TreeCounter::positionOf(int row) const {
    if (row < 0 || row >= totalRows()) {
        return {};
    }
    // Counts of 2, 0 and 3 put headers at 0, 3 and 4; row 5 gives group 2, item 0, and row 3 gives
    // group 1, item -1.
    auto it = std::upper_bound(headerRows_.begin(), headerRows_.end(), row);
    const int group = static_cast<int>(it - headerRows_.begin()) - 1;
    return {group, row - headerRows_[static_cast<size_t>(group)] - 1};
}

}  // namespace engine
