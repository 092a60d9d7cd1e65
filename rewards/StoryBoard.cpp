/*
 * Shows the picture story by fading in whatever StoryPaging names next. PlayBoards shows one board
 * and sets a timer that calls it again, until no board is left. NextPage breaks into that chain
 * and restarts it from the page it opens.
 */
#include "rewards/StoryBoard.hpp"

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

void StoryBoard::awake() {
    screen_parts::requireParts(
        *this, "StoryBoard",
        {{"CG_Pages", CG_Pages}, {"CG_Boards", CG_Boards}, {"button", button}, {"c1", c1}});
}

void StoryBoard::start() {
    paging_ = std::make_unique<StoryPaging>(static_cast<int>(CG_Pages.size()),
                                            static_cast<int>(CG_Boards.size()), BoardsPerPage);
    for (size_t page = 1; page < CG_Pages.size(); ++page) {
        CG_Pages[page]->alpha = 0;
    }
    for (size_t board = 0; board < CG_Boards.size(); ++board) {
        if (!paging_->StartsVisible(static_cast<int>(board))) {
            CG_Boards[board]->alpha = 0;
        }
    }
    button->onClick.add(this, [this] { NextPage(); });
    PlayBoards();
}

void StoryBoard::PlayBoards() {
    const auto step = paging_->NextBoard();
    if (!step) {
        return;
    }
    engine::UiTweens::fade(CG_Boards[static_cast<size_t>(step->board)].get(), 1, BoardFadeSeconds);
    // Boards can outnumber the pages' share: with 2 pages of 3 boards, board 6 gives page 2, which
    // has no entry, so the board fades in alone.
    if (static_cast<size_t>(step->page) < CG_Pages.size()) {
        engine::UiTweens::fade(CG_Pages[static_cast<size_t>(step->page)].get(), 1,
                               BoardFadeSeconds);
    }
    PressFeedback::TimerOn(c1.get(), time_board)->onComplete(this, [this] { PlayBoards(); });
}

void StoryBoard::NextPage() {
    // With the last page in view the boards simply go on.
    const auto page = paging_->NextPage();
    if (!page) {
        return;
    }
    // Drops the pending board timer, as PlayBoards sets a new one; with both running, boards would
    // appear at twice the pace.
    engine::Tweens::kill(c1.get());
    engine::UiTweens::fade(CG_Pages[static_cast<size_t>(*page)].get(), 1, PageFadeSeconds);
    PlayBoards();
}
