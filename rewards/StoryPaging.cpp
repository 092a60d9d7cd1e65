/*
 * Keeps two cursors, the next board and the furthest page, which move only forward.
 */
#include "rewards/StoryPaging.hpp"

#include <algorithm>

// At least one board per page keeps the division and remainder defined.
StoryPaging::StoryPaging(int pageCount, int boardCount, int boardsPerPage)
    : BoardsPerPage(std::max(1, boardsPerPage)),
      pageCount_(std::max(0, pageCount)),
      boardCount_(std::max(0, boardCount)) {}

bool StoryPaging::StartsVisible(int board) const {
    return board % BoardsPerPage == 0;
}

std::optional<StoryPaging::Step> StoryPaging::NextBoard() {
    if (currentBoard_ >= boardCount_) {
        return std::nullopt;
    }
    const Step step{currentBoard_, PageOf(currentBoard_)};
    ++currentBoard_;
    currentPage_ = std::max(currentPage_, step.page);
    return step;
}

std::optional<int> StoryPaging::NextPage() {
    if (currentPage_ + 1 >= pageCount_) {
        return std::nullopt;
    }
    ++currentPage_;
    // With 3 boards per page, page 2 starts at board 6; if only 5 exist, the cap makes NextBoard
    // return nothing.
    currentBoard_ = std::min(currentPage_ * BoardsPerPage, boardCount_);
    return currentPage_;
}
