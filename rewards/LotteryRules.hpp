#pragma once
// The prize reel's rules, without a screen: which prize kind each cell of the strip shows, what
// each kind is worth, and where the reel goes back to.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LotteryRules {
public:
    /// The cell that stands in the prize frame once the strip has stopped.
    static constexpr int WinningCell = 68;
    static constexpr int DefaultTypeNum = 5;

    struct Prize {
        /// Constants::IGC_gold or Constants::IGC_diamond.
        const char* currency;
        int amount;
        /// By the currency's text: the same name may stand at two addresses.
        friend bool operator==(const Prize& a, const Prize& b) {
            return a.amount == b.amount && std::string_view(a.currency) == b.currency;
        }
    };

    /// The kind of every cell for the start a: cell i shows (a + i) mod typeNum, then a few
    /// cells around the frame's way in are set to fixed kinds or to kinds drawn on their own
    /// (engine::Random), so the strip does not look like a plain cycle. The winning cell keeps
    /// its kind, which makes every prize equally likely.
    static std::vector<int> CellKinds(int cellCount, int typeNum, int a);
    /// Draws a (engine::Random) and returns the cells' kinds for it.
    static std::vector<int> DrawCellKinds(int cellCount, int typeNum);
    /// What a kind is worth; nothing for a kind out of the table (-1: no kind shown).
    static std::optional<Prize> PrizeOf(int kind);
    /// The page the reel leaves for: after the pass page the word collections for one of the
    /// learner's lists, else the course list; after anything else the battle menu.
    static std::string ReturnPage(std::string_view prevPage, std::optional<int> bookId);
};
