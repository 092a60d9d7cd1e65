// The story's order without its screens: which board and page come next, with the next-page
// button among them, and the dialogue's reveal by character, its taps, and its timers that go
// stale once another line is up or the dialogue was skipped.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rewards/StoryDialogue.hpp"
#include "rewards/StoryPaging.hpp"

namespace {

using Tap = StoryDialogue::Tap;

TEST(StoryPaging, TheFirstBoardOfEachPageStartsVisible) {
    const StoryPaging paging(3, 9);
    std::vector<int> visible;
    for (int board = 0; board < 9; ++board) {
        if (paging.StartsVisible(board)) {
            visible.push_back(board);
        }
    }
    EXPECT_EQ(visible, (std::vector<int>{0, 3, 6}));
}

TEST(StoryPaging, BoardsAndTheNextPageButtonStepThroughThePages) {
    // 'b' is a board step (the board it shows, or -1 after the last), 'p' the button (the page
    // it opens, or -1 when the last one is in view); then where the boards go on from.
    const struct {
        const char* name;
        int pages;
        int boards;
        std::string actions;
        std::vector<int> results;
        int page;
        int nextBoard;
    } cases[] = {
        {"boards alone", 2, 6, "bbbbbbb", {0, 1, 2, 3, 4, 5, -1}, 1, 6},
        {"button first", 2, 6, "pb", {1, 3}, 1, 4},
        {"button after two boards", 2, 6, "bbpb", {0, 1, 1, 3}, 1, 4},
        {"button on the last page", 2, 6, "bpp", {0, 1, -1}, 1, 3},
        {"boards reached the last page", 2, 6, "bbbbp", {0, 1, 2, 3, -1}, 1, 4},
        {"boards reached page 1 of 3", 3, 9, "bbbbpb", {0, 1, 2, 3, 2, 6}, 2, 7},
        {"a short last page", 3, 7, "ppbb", {1, 2, 6, -1}, 2, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoryPaging paging(c.pages, c.boards);
        std::vector<int> results;
        for (const char action : c.actions) {
            if (action == 'b') {
                const auto step = paging.NextBoard();
                results.push_back(step ? step->board : -1);
                if (step) {
                    EXPECT_EQ(step->page, step->board / paging.BoardsPerPage);
                }
            } else {
                const auto page = paging.NextPage();
                results.push_back(page ? *page : -1);
            }
        }
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(paging.currentPage(), c.page);
        EXPECT_EQ(paging.currentBoard(), c.nextBoard);
    }
}

/// Reveals the rest of the line; whether its end was reported exactly once, on the last step.
bool revealLine(StoryDialogue& talk) {
    int ends = 0;
    while (talk.revealing()) {
        const auto step = talk.RevealNext();
        ends += step.lineEnded ? 1 : 0;
    }
    return ends == 1;
}

TEST(StoryDialogue, RevealsOneCodePointAtATime) {
    const std::string line = "疑！a😀";
    StoryDialogue talk({{line, StoryDialogue::Hero}});
    EXPECT_EQ(talk.totalTextNum(), 4) << "counted in bytes: " << line.size();
    std::vector<std::string> shown;
    while (talk.revealing()) {
        talk.RevealNext();
        shown.push_back(talk.Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"疑", "疑！", "疑！a", "疑！a😀"}));
    EXPECT_FALSE(talk.RevealNext().appended);
}

TEST(StoryDialogue, TapsHurryAdvanceAndCloseLineByLine) {
    StoryDialogue talk({{"一二三", StoryDialogue::Hero}, {"四五", StoryDialogue::Guide}});
    talk.RevealNext();
    EXPECT_EQ(talk.OnTap(), Tap::Hurry);
    EXPECT_FLOAT_EQ(talk.timePerChar(), StoryDialogue::HurriedTimePerChar);
    EXPECT_EQ(talk.OnTap(), Tap::Hurry);
    ASSERT_TRUE(revealLine(talk));
    // All shown, but not yet done: a tap now does not advance.
    EXPECT_EQ(talk.OnTap(), Tap::Hurry);
    EXPECT_EQ(talk.which(), 0);
    EXPECT_TRUE(talk.DoneTimer(talk.lineNumber()));
    const auto signs = talk.SignTimer(talk.lineNumber());
    EXPECT_TRUE(signs.tapToContinue);
    EXPECT_FALSE(signs.tapToEnd);

    EXPECT_EQ(talk.OnTap(), Tap::NextLine);
    EXPECT_EQ(talk.which(), 1);
    EXPECT_EQ(talk.line().speaker, StoryDialogue::Guide);
    EXPECT_EQ(talk.currentChar(), 0);
    EXPECT_EQ(talk.Shown(), "");
    EXPECT_FLOAT_EQ(talk.timePerChar(), StoryDialogue::timePerChar_constant);
    EXPECT_FALSE(talk.isDone());

    ASSERT_TRUE(revealLine(talk));
    EXPECT_TRUE(talk.DoneTimer(talk.lineNumber()));
    EXPECT_TRUE(talk.SignTimer(talk.lineNumber()).tapToEnd);
    EXPECT_TRUE(talk.isAllComplete());
    EXPECT_EQ(talk.OnTap(), Tap::Close);
    EXPECT_EQ(talk.OnTap(), Tap::Ignored);
}

TEST(StoryDialogue, ALinesTimersDoNothingOnTheNextLineOrAfterASkip) {
    StoryDialogue talk({{"一", StoryDialogue::Hero}, {"二", StoryDialogue::Hero}});
    ASSERT_TRUE(revealLine(talk));
    const int first = talk.lineNumber();
    ASSERT_TRUE(talk.DoneTimer(first));
    // The learner taps between the two timers of the first line.
    ASSERT_EQ(talk.OnTap(), Tap::NextLine);
    const auto late = talk.SignTimer(first);
    EXPECT_FALSE(late.tapToContinue);
    EXPECT_FALSE(late.tapToEnd);
    EXPECT_FALSE(talk.isAllComplete());

    ASSERT_TRUE(revealLine(talk));
    const int second = talk.lineNumber();
    talk.Skip();
    EXPECT_FALSE(talk.DoneTimer(second));
    EXPECT_FALSE(talk.SignTimer(second).tapToEnd);
    EXPECT_FALSE(talk.isAllComplete());
    EXPECT_EQ(talk.OnTap(), Tap::Ignored);
}

}  // namespace
