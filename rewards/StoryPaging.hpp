#pragma once
// The picture story's order without its screen: boards appear one after the other, each page
// with its first board, and the next-page button jumps to the first board of the page after the
// one in view, never past the last page.

#include <optional>

class StoryPaging {
public:
    static constexpr int DefaultBoardsPerPage = 3;

    /// One board to show, with the page it belongs to.
    struct Step {
        int board = 0;
        int page = 0;
    };

    StoryPaging(int pageCount, int boardCount, int boardsPerPage = DefaultBoardsPerPage);

    /// Whether the board is shown from the start, with its page: the first board of each page.
    bool StartsVisible(int board) const;
    int PageOf(int board) const { return board / BoardsPerPage; }

    /// The next board to show, or nothing after the last one.
    std::optional<Step> NextBoard();
    /// The next-page button: the page it opens, from whose first board the boards go on, or
    /// nothing when the last page is already in view.
    std::optional<int> NextPage();

    /// The page in view: the furthest one a board or the button has opened.
    int currentPage() const { return currentPage_; }
    /// The next board to show.
    int currentBoard() const { return currentBoard_; }

    const int BoardsPerPage;

private:
    int pageCount_;
    int boardCount_;
    int currentPage_ = 0;
    int currentBoard_ = 0;
};
