// The reel's rules: the kinds of the strip's cells for each start, the cells set apart from the
// cycle, what each kind is worth and where the reel goes back to.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "engine/Random.hpp"
#include "rewards/LotteryRules.hpp"

namespace {

using Prize = LotteryRules::Prize;

constexpr int kCells = 71;
constexpr int kKinds = 5;
const std::set<int> kFixed = {41, 42, 47, 48};
const std::set<int> kDrawnAlone = {43, 44, 45, 46, 60, 65, 66, 70};

TEST(LotteryRules, TheStartDecidesTheWinningCellsPrize) {
    struct Case {
        int a;
        int kind;
        Prize prize;
    };
    const Case cases[] = {{0, 3, {Constants::IGC_diamond, 15}},
                          {1, 4, {Constants::IGC_diamond, 25}},
                          {2, 0, {Constants::IGC_gold, 250}},
                          {3, 1, {Constants::IGC_gold, 300}},
                          {4, 2, {Constants::IGC_diamond, 10}}};
    for (const Case& c : cases) {
        for (unsigned long long seed : {1ULL, 7ULL, 99ULL}) {
            engine::Random::seed(seed);
            const auto kinds = LotteryRules::CellKinds(kCells, kKinds, c.a);
            ASSERT_EQ(kinds.size(), static_cast<size_t>(kCells));
            EXPECT_EQ(kinds[LotteryRules::WinningCell], c.kind) << "a " << c.a << " seed " << seed;
            EXPECT_EQ(LotteryRules::PrizeOf(kinds[LotteryRules::WinningCell]), c.prize)
                << "a " << c.a;
        }
    }
}

TEST(LotteryRules, CyclesExceptTheFixedCellsAndTheCellsDrawnAlone) {
    std::map<int, std::set<int>> drawnKinds;
    for (int a = 0; a < kKinds; ++a) {
        for (unsigned long long seed = 1; seed <= 40; ++seed) {
            engine::Random::seed(seed);
            const auto kinds = LotteryRules::CellKinds(kCells, kKinds, a);
            EXPECT_EQ(kinds[41], 0);
            EXPECT_EQ(kinds[42], 1);
            EXPECT_EQ(kinds[47], 1);
            EXPECT_EQ(kinds[48], 2);
            for (int i = 0; i < kCells; ++i) {
                const int kind = kinds[static_cast<size_t>(i)];
                if (kDrawnAlone.contains(i)) {
                    ASSERT_GE(kind, 0);
                    ASSERT_LT(kind, kKinds);
                    drawnKinds[i].insert(kind);
                } else if (!kFixed.contains(i)) {
                    EXPECT_EQ(kind, (a + i) % kKinds) << "cell " << i << " a " << a;
                }
            }
        }
    }
    // Drawn on their own, not following the start: each takes every kind over the seeds.
    for (int cell : kDrawnAlone) {
        EXPECT_EQ(drawnKinds[cell].size(), static_cast<size_t>(kKinds)) << "cell " << cell;
    }
}

TEST(LotteryRules, TheDrawnStartMakesEveryPrizePossible) {
    std::set<int> winners;
    for (unsigned long long seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        winners.insert(LotteryRules::DrawCellKinds(kCells, kKinds)[LotteryRules::WinningCell]);
    }
    EXPECT_EQ(winners, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(LotteryRules, AShortStripKeepsItsLengthAndTheCyclesOfItsCells) {
    // Too short to reach the frame's cell: the cells that exist are set, no more.
    const auto kinds = LotteryRules::CellKinds(45, kKinds, 2);
    ASSERT_EQ(kinds.size(), 45u);
    EXPECT_LT(kinds[44], kKinds);
    EXPECT_EQ(kinds[40], (2 + 40) % kKinds);
    EXPECT_TRUE(LotteryRules::CellKinds(0, kKinds, 0).empty());
}

TEST(LotteryRules, OnlyTheFiveKindsAreWorthSomething) {
    for (int kind : {-1, 5, 12}) {
        EXPECT_EQ(LotteryRules::PrizeOf(kind), std::nullopt) << kind;
    }
}

TEST(LotteryRules, GoesBackToWhereTheLearnerCameFrom) {
    struct Case {
        const char* prevPage;
        std::optional<int> book;
        const char* page;
    };
    const Case cases[] = {
        {"passcourse", 0, "courselist"}, {"passcourse", 11, "courselist"},
        {"passcourse", 80, "myword"},    {"passcourse", 81, "myword"},
        {"passcourse", 82, "myword"},    {"passcourse", 90, "myword"},
        {"passcourse", 91, "myword"},    {"passcourse", std::nullopt, "courselist"},
        {"GAME", 80, "gamemenu"},        {"GAME", std::nullopt, "gamemenu"},
        {"index", 0, "gamemenu"},        {"", std::nullopt, "gamemenu"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LotteryRules::ReturnPage(c.prevPage, c.book), c.page)
            << c.prevPage << " book " << c.book.value_or(-1);
    }
}

}  // namespace
