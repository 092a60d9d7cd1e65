// The prices of the upgrade levels at the edges of their bands, the frost's doubled prices, the
// tower's diamond prices, nothing at the maximum, and the level text of a row.

#include "battle/UpgradeCosts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Price = UpgradeCosts::Price;

// One expected price: the level is the one already reached, and the price is that of the step to
// the next. A price names gold first and diamonds second.
struct CostCase {
    const char* key;
    int level;
    Price price;
};

// The maximum of 1000 lies far above every level in the tables, so the rule that nothing is sold
// at the maximum stays out of these checks.
void expectPrices(std::initializer_list<CostCase> cases) {
    for (const auto& c : cases) {
        const Price p = UpgradeCosts::NextLevelPrice(c.key, c.level, 1000);
        // Both amounts are compared, so a step that should cost diamonds also fails if it asks for
        // gold.
        EXPECT_EQ(p.gold, c.price.gold) << c.key << " at level " << c.level;
        EXPECT_EQ(p.diamonds, c.price.diamonds) << c.key << " at level " << c.level;
    }
}

TEST(UpgradeCosts, HeroesPayGoldByBandAndDiamondsForEveryTenthLevel) {
    // Diamonds are due when the next level is a multiple of ten: at level 9 the step to 10 costs 5
    // diamonds and no gold, while 8 and 10 on either side cost gold. The gold bands need not
    // change at a ten: 74 costs 300 and 75 costs 400.
    expectPrices({
        {"hero0_level", 0, {50, 0}},    {"hero0_level", 8, {50, 0}},
        {"hero0_level", 9, {0, 5}},     {"hero0_level", 10, {100, 0}},
        {"hero1_level", 19, {0, 10}},   {"hero1_level", 20, {125, 0}},
        {"hero2_level", 29, {0, 25}},   {"hero2_level", 30, {150, 0}},
        {"hero2_level", 39, {0, 50}},   {"hero3_level", 40, {200, 0}},
        {"hero3_level", 49, {0, 75}},   {"hero3_level", 59, {0, 75}},
        {"hero3_level", 60, {300, 0}},  {"hero4_level", 69, {0, 75}},
        {"hero4_level", 74, {300, 0}},  {"hero4_level", 75, {400, 0}},
        {"hero4_level", 79, {0, 100}},  {"hero4_level", 99, {0, 100}},
        {"hero0_level", 100, {500, 0}}, {"hero0_level", 109, {0, 125}},
        {"hero0_level", 129, {0, 150}}, {"hero0_level", 149, {0, 150}},
        {"hero0_level", 159, {0, 200}},
    });
}

TEST(UpgradeCosts, SuperPowersPayGoldByBandAndDiamondsForEveryFifthLevel) {
    // The same rule with fives: the step from 4 to 5 costs diamonds, the one from 5 to 6 gold. The
    // last three rows cross the edge at 200: 750 gold at 198, 100 diamonds at 199 and 1000 gold at
    // 200.
    expectPrices({
        {"sp0_level", 0, {200, 0}},   {"sp0_level", 3, {200, 0}},    {"sp1_level", 4, {0, 10}},
        {"sp1_level", 5, {250, 0}},   {"sp1_level", 9, {0, 10}},     {"sp3_level", 10, {300, 0}},
        {"sp3_level", 14, {0, 20}},   {"sp3_level", 19, {0, 20}},    {"sp3_level", 20, {350, 0}},
        {"sp4_level", 24, {0, 50}},   {"sp4_level", 30, {400, 0}},   {"sp4_level", 40, {500, 0}},
        {"sp4_level", 49, {0, 50}},   {"sp4_level", 50, {750, 0}},   {"sp4_level", 54, {0, 60}},
        {"sp0_level", 74, {0, 60}},   {"sp0_level", 79, {0, 100}},   {"sp0_level", 198, {750, 0}},
        {"sp0_level", 199, {0, 100}}, {"sp0_level", 200, {1000, 0}},
    });
}

TEST(UpgradeCosts, TheFrostCostsDoubleGoldAndMoreDiamondsOnlyBelowLevelTwenty) {
    // The gold stays double at every level, as 700 against 350 at level 20 and 2000 against 1000
    // at level 200 show.
    expectPrices({
        {"sp2_level", 0, {400, 0}},
        {"sp2_level", 3, {400, 0}},
        {"sp2_level", 4, {0, 50}},
        {"sp2_level", 5, {500, 0}},
        {"sp2_level", 9, {0, 100}},
        {"sp2_level", 14, {0, 200}},
        {"sp2_level", 19, {0, 200}},
        {"sp2_level", 20, {700, 0}},
        // From level 20 on the diamonds are the other powers': level 24 costs less than 19.
        {"sp2_level", 24, {0, 50}},
        {"sp2_level", 200, {2000, 0}},
    });
}

TEST(UpgradeCosts, TheTowerPaysDiamondsOnly) {
    // No level asks for gold. The prices stop rising at the end of their tables: towersp1 costs
    // 300 at level 4 and still 300 at level 7. For towersp0 the edges are at levels 3, 5 and 10.
    expectPrices({
        {"towersp1_level", 0, {0, 100}},
        {"towersp1_level", 2, {0, 200}},
        {"towersp1_level", 3, {0, 250}},
        {"towersp1_level", 4, {0, 300}},
        {"towersp1_level", 7, {0, 300}},
        {"towersp2_level", 0, {0, 50}},
        {"towersp2_level", 2, {0, 100}},
        {"towersp0_level", 0, {0, 3}},
        {"towersp0_level", 2, {0, 3}},
        {"towersp0_level", 3, {0, 5}},
        {"towersp0_level", 4, {0, 5}},
        {"towersp0_level", 5, {0, 10}},
        {"towersp0_level", 9, {0, 10}},
        {"towersp0_level", 10, {0, 20}},
    });
}

TEST(UpgradeCosts, NothingAtOrPastTheMaximumNorForAKeyOfNoKind) {
    // The first three have valid keys at or past their maximum: 99 of 99, 120 of 49 and 5 of 5.
    // The other three are at level 0, well below theirs, so only the key can be what refuses them.
    const CostCase cases[] = {
        {"hero0_level", 99, {}}, {"sp2_level", 120, {}}, {"towersp1_level", 5, {}},
        {"gold", 0, {}},         {"hero0", 0, {}},       {"level", 0, {}},
    };
    // Each maximum belongs to the case at the same index, so the two arrays have to grow together.
    const int maxima[] = {99, 49, 5, 10, 10, 10};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(UpgradeCosts::NextLevelPrice(cases[i].key, cases[i].level, maxima[i]), Price{})
            << cases[i].key << " at level " << cases[i].level;
    }
    // The counterpart: one level below the maximum the step is still for sale at its usual price.
    EXPECT_EQ(UpgradeCosts::NextLevelPrice("towersp1_level", 4, 5), (Price{0, 300}));
}

TEST(UpgradeCosts, TheLevelTextCountsFromOneWithTheMaximumFaintAndSmaller) {
    // Stored levels count from 0, so both numbers are shown one higher: 0 of 99 reads 1 / 100. The
    // last argument changes only the size of the maximum, which is 55 for 1 and 2 and 40 for 5.
    EXPECT_EQ(UpgradeCosts::LevelText(0, 99, 2), "1級<alpha=#B3><size=55> / 100");
    EXPECT_EQ(UpgradeCosts::LevelText(5, 5, 1), "6級<alpha=#B3><size=55> / 6");
    EXPECT_EQ(UpgradeCosts::LevelText(9, 49, 5), "10級<alpha=#B3><size=40> / 50");
}

TEST(UpgradeCosts, ThirteenUpgradeKeys) {
    int keys = 0;
    // Three kinds with six numbers each make 18 candidates, of which 13 have to be accepted.
    // Trying one number more than any kind uses also checks that each kind ends.
    for (const std::string kind : {"hero", "sp", "towersp"}) {
        for (int i = 0; i < 6; ++i) {
            keys += UpgradeCosts::IsUpgradeKey(kind + std::to_string(i) + "_level") ? 1 : 0;
        }
    }
    EXPECT_EQ(keys, 13);
    EXPECT_FALSE(UpgradeCosts::IsUpgradeKey("gold"));
    // A kind and number without the level ending is not a key.
    EXPECT_FALSE(UpgradeCosts::IsUpgradeKey("hero0"));
}

}  // namespace
