// The card draw over many seeds of the play random source: how many cards and of which types,
// and how often each level comes.

#include "battle/CardDraw.hpp"

#include <gtest/gtest.h>

#include <array>

#include "engine/Random.hpp"

namespace {

constexpr int kSeeds = 20000;

TEST(CardDraw, DrawsExactlyTheCardsAskedForEachOfItsTypeAndALevel) {
    for (int n : {0, 1, 3, 5, 8}) {
        std::array<bool, CardDraw::Types> seenAllOfOneType{};
        for (int seed = 1; seed <= 2000; ++seed) {
            engine::Random::seed(static_cast<std::uint64_t>(seed));
            const auto cards = CardDraw::Draw(n);
            ASSERT_EQ(static_cast<int>(cards.size()), n) << n;
            std::array<int, CardDraw::Types> perType{};
            for (int card : cards) {
                ASSERT_GE(card, 0);
                ASSERT_LT(card, CardDraw::Types * CardDraw::LevelsPerType);
                ++perType[static_cast<size_t>(card / CardDraw::LevelsPerType)];
            }
            for (size_t type = 0; type < perType.size(); ++type) {
                EXPECT_LE(perType[type], n) << "type " << type;
                seenAllOfOneType[type] = seenAllOfOneType[type] || (n > 0 && perType[type] == n);
            }
        }
        if (n >= 1 && n <= 3) {
            // Rare for larger draws, but any mix can come: all of one type too.
            for (bool seen : seenAllOfOneType) {
                EXPECT_TRUE(seen) << n << " cards";
            }
        }
    }
}

TEST(CardDraw, TypesComeWithoutReplacementFromTheirCopies) {
    // Two cards from two copies of each type: the same type twice about 1 time in 7, where
    // drawing with replacement would give 1 in 4.
    int same = 0;
    std::array<int, CardDraw::Types> perType{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::seed(static_cast<std::uint64_t>(seed));
        const auto types = CardDraw::DrawTypes(2);
        same += types[0] == types[1] ? 1 : 0;
        ++perType[static_cast<size_t>(types[0])];
    }
    EXPECT_NEAR(static_cast<double>(same) / kSeeds, 0.142, 0.02);
    for (int count : perType) {
        EXPECT_NEAR(static_cast<double>(count) / kSeeds, 0.25, 0.02);
    }
}

TEST(CardDraw, LevelOneComesFourTimesInFiveLevelThreeOnceInTwentyFive) {
    std::array<int, 3> levels{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::seed(static_cast<std::uint64_t>(seed));
        const int card = CardDraw::DrawCard(6, 7, 8);
        ASSERT_GE(card, 6);
        ASSERT_LE(card, 8);
        ++levels[static_cast<size_t>(card - 6)];
    }
    EXPECT_NEAR(static_cast<double>(levels[0]) / kSeeds, 0.80, 0.015);
    EXPECT_NEAR(static_cast<double>(levels[1]) / kSeeds, 0.16, 0.012);
    EXPECT_NEAR(static_cast<double>(levels[2]) / kSeeds, 0.038, 0.008);
}

}  // namespace
