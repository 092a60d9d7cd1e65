/*
 * Works out the prize strip as plain numbers. DrawCellKinds picks a random start and CellKinds
 * turns it into one kind for each cell, a cycle with some cells replaced; PrizeOf then turns a
 * kind into a currency and an amount. ReturnPage stands apart and picks the next page from the
 * previous one.
 */
#include "rewards/LotteryRules.hpp"

#include <array>
#include <utility>

#include "data/Constants.hpp"
#include "engine/Random.hpp"

namespace {

// Free as a marker, because real kinds start at 0.
constexpr int kDrawn = -1;
/// Cells set after the cycle, in this order; kDrawn draws each on its own.
constexpr std::array<std::pair<int, int>, 12> kOverrides = {{{41, 0},
                                                             {42, 1},
                                                             {43, kDrawn},
                                                             {44, kDrawn},
                                                             {45, kDrawn},
                                                             {46, kDrawn},
                                                             {47, 1},
                                                             {48, 2},
                                                             {60, kDrawn},
                                                             {65, kDrawn},
                                                             {66, kDrawn},
                                                             {70, kDrawn}}};

// The position is the kind, so the order decides what a cell pays: kind 0 gives 250 gold, kind 4
// gives 25 diamonds.
constexpr std::array<LotteryRules::Prize, 5> kPrizes = {{{Constants::IGC_gold, 250},
                                                         {Constants::IGC_gold, 300},
                                                         {Constants::IGC_diamond, 10},
                                                         {Constants::IGC_diamond, 15},
                                                         {Constants::IGC_diamond, 25}}};

}  // namespace

std::vector<int> LotteryRules::CellKinds(int cellCount, int typeNum, int a) {
    std::vector<int> kinds;
    if (cellCount <= 0 || typeNum <= 0) {
        return kinds;
    }
    kinds.reserve(static_cast<size_t>(cellCount));
    for (int i = 0; i < cellCount; ++i) {
        // With a = 3 and five kinds, cell 68 gets (3 + 68) % 5 = 1, which pays 300 gold. A
        // negative a would give negative kinds, as % keeps the sign of its left side.
        kinds.push_back((a + i) % typeNum);
    }
    for (const auto& [cell, kind] : kOverrides) {
        // The draw comes before the size check, so a short strip uses up as many random numbers as
        // a long one.
        const int value = kind == kDrawn ? engine::Random::range(0, typeNum) : kind;
        if (cell < cellCount) {
            kinds[static_cast<size_t>(cell)] = value;
        }
    }
    return kinds;
}

std::vector<int> LotteryRules::DrawCellKinds(int cellCount, int typeNum) {
    const int a = engine::Random::range(0, typeNum);
    return CellKinds(cellCount, typeNum, a);
}

std::optional<LotteryRules::Prize> LotteryRules::PrizeOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kPrizes.size())) {
        return std::nullopt;
    }
    return kPrizes[static_cast<size_t>(kind)];
}

std::string LotteryRules::ReturnPage(std::string_view prevPage, std::optional<int> bookId) {
    if (prevPage == "passcourse") {
        return bookId && Constants::IsSpecialBook(*bookId) ? Constants::myword
                                                           : Constants::courselist;
    }
    return Constants::gamemenu;
}
