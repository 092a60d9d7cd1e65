#pragma once
// The picture story: its boards appear one after the other, every few seconds, each page fading
// in with its first board; the next-page button jumps to the next page. The order is
// StoryPaging's.

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "rewards/StoryPaging.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Object;
}  // namespace engine

class StoryBoard : public engine::Component {
public:
    static constexpr double BoardFadeSeconds = 0.25;
    static constexpr double PageFadeSeconds = 0.2;

    std::vector<engine::Handle<engine::CanvasGroup>> CG_Pages;
    /// In reading order; board b belongs to page b / BoardsPerPage.
    std::vector<engine::Handle<engine::CanvasGroup>> CG_Boards;
    int BoardsPerPage = StoryPaging::DefaultBoardsPerPage;
    /// The next-page button.
    engine::Handle<engine::Button> button;
    /// Seconds between two boards.
    float time_board = 2;
    /// Carries the board timer.
    engine::Handle<engine::Object> c1;

    /// The page in view and the next board to show.
    int currentPage() const { return paging_ ? paging_->currentPage() : 0; }
    int currentBoard() const { return paging_ ? paging_->currentBoard() : 0; }

protected:
    void awake() override;
    void start() override;

private:
    void PlayBoards();
    void NextPage();

    std::unique_ptr<StoryPaging> paging_;
};
