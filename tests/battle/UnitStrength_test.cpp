// The strength of heroes, enemies and towers: every product in single precision, cut towards
// zero (in double precision hero 3 at level 10 would get 62 hit points, not 63).

#include <gtest/gtest.h>

#include "battle/UnitStrength.hpp"

namespace {

struct HeroCase {
    int hero, level;
    float attack, blood, heal;
};

TEST(UnitStrength, HeroesFromTheirUpgradeLevel) {
    const HeroCase cases[] = {
        {0, 0, 15, 60, 0},  {1, 5, 12, 37, 0}, {4, 5, 40, 150, 0}, {3, 0, 3, 42, 6},
        {3, 10, 5, 63, 10}, {2, 7, 13, 48, 0}, {9, 5, 20, 75, 0},  // any other index: hero 0
        {-1, 0, 15, 60, 0},
    };
    for (const auto& c : cases) {
        const auto s = unit_strength::Hero(c.hero, c.level);
        EXPECT_EQ(s.attack, c.attack) << "hero " << c.hero << " level " << c.level;
        EXPECT_EQ(s.blood, c.blood) << "hero " << c.hero << " level " << c.level;
        EXPECT_EQ(s.heal, c.heal) << "hero " << c.hero << " level " << c.level;
    }
}

struct EnemyCase {
    int code, island, level;
    float attack, blood;
};

TEST(UnitStrength, EnemiesFromTheirKindIslandAndLevel) {
    const EnemyCase cases[] = {
        {9, 0, 1, 6, 24},         // 6.8 and 24.8 cut
        {2, 6, 3, 540, 992},      // 216 x 2.5, 397 x 2.5 = 992.5 cut
        {0, 1, 1, 49, 116},       // T = 12: 2 + 20 + 12 + 15, 2 + 30 + 24 + 60
        {14, 7, 10, 1250, 2225},  // T = 75 beyond island 4
        {3, 4, 2, 101, 162},      // 0.6 x 169 = 101.4, 0.5 x 325 = 162.5
        {25, 0, 1, 17, 62},       // an unknown code: the plain factors
    };
    for (const auto& c : cases) {
        const auto s = unit_strength::Enemy(c.code, c.island, c.level);
        EXPECT_EQ(s.attack, c.attack) << "code " << c.code << " island " << c.island;
        EXPECT_EQ(s.blood, c.blood) << "code " << c.code << " island " << c.island;
    }
}

TEST(UnitStrength, TowersFromTheUpgradeOrTheIslandAndLevel) {
    EXPECT_EQ(unit_strength::MyTower(0), 500);
    EXPECT_EQ(unit_strength::MyTower(4), 700);
    EXPECT_EQ(unit_strength::EnemyTower(3, 10), 2500);
    EXPECT_EQ(unit_strength::EnemyTower(0, 1), 550);
    EXPECT_EQ(unit_strength::IslandBonus(4), 70);
    EXPECT_EQ(unit_strength::IslandBonus(5), 75);
    EXPECT_EQ(unit_strength::IslandBonus(12), 75);
}

}  // namespace
