/*
 * Works out upgrade prices from the current level, counted from 0, through step tables.
 * NextLevelPrice is the general entry: it checks the maximum and then picks one of the three price
 * functions by the key's prefix. Those functions do not check the maximum themselves. Nothing is
 * stored, so a price depends on the arguments alone.
 */
#include "battle/UpgradeCosts.hpp"

#include <initializer_list>
#include <utility>

namespace {

constexpr int HeroDiamondStep = 10;
constexpr int SpDiamondStep = 5;
constexpr std::string_view LevelSuffix = "_level";
constexpr std::string_view FrostKey = "sp2_level";
constexpr int LongPhone = 5;

/// (bound, amount) pairs: the amount of the first bound the level is below, else the last amount.
int byLevel(int level, std::initializer_list<std::pair<int, int>> bands, int beyond) {
    // The first match wins, so bounds must be listed in rising order. A level equal to a bound
    // belongs to the next band: a hero at level 10 pays 100 gold, not 50.
    for (const auto& [below, amount] : bands) {
        if (level < below) {
            return amount;
        }
    }
    return beyond;
}

// Only the two ends are compared, so "hero9_level" passes here though IsUpgradeKey refuses it.
// "towersp0_level" does not start with "sp", so the kinds cannot be confused.
bool isKind(std::string_view key, std::string_view prefix) {
    return key.starts_with(prefix) && key.ends_with(LevelSuffix);
}

// The faint part of the level text must still read at 4.5 to 1 on the row, so it is faded to
// 70 %, not further.
constexpr const char* FaintAlpha = "#B3";

}  // namespace

UpgradeCosts::Price UpgradeCosts::GetHeroUpgradeCost(std::string_view /*key*/, int level) {
    // The level reached decides the currency: going from level 8 costs 50 gold, from level 9 it
    // costs 5 diamonds.
    if ((level + 1) % HeroDiamondStep != 0) {
        return {byLevel(level,
                        {{10, 50},
                         {20, 100},
                         {30, 125},
                         {40, 150},
                         {50, 200},
                         {60, 250},
                         {75, 300},
                         {100, 400}},
                        500),
                0};
    }
    return {
        0,
        byLevel(
            level,
            {{10, 5}, {20, 10}, {30, 25}, {40, 50}, {70, 75}, {100, 100}, {125, 125}, {150, 150}},
            200)};
}

UpgradeCosts::Price UpgradeCosts::GetSpUpgradeCost(std::string_view key, int level) {
    const bool frost = key == FrostKey;
    if ((level + 1) % SpDiamondStep != 0) {
        const int gold = byLevel(
            level, {{5, 200}, {10, 250}, {20, 300}, {30, 350}, {40, 400}, {50, 500}, {200, 750}},
            1000);
        return {frost ? 2 * gold : gold, 0};
    }
    // At levels 4, 9, 14 and 19 the frost costs 50, 100, 200 and 200 diamonds. From level 24 on it
    // shares the table below, starting at 50.
    if (frost && level < 20) {
        return {0, byLevel(level, {{5, 50}, {10, 100}}, 200)};
    }
    return {0, byLevel(level, {{10, 10}, {20, 20}, {50, 50}, {75, 60}}, 100)};
}

UpgradeCosts::Price UpgradeCosts::GetTowerSpUpgradeCost(std::string_view key, int level) {
    if (key == "towersp1_level") {
        // Rises from 100 at level 0 to 250 at level 3, then stays at 300.
        return {0, level < 4 ? 100 + 50 * level : 300};
    }
    if (key == "towersp2_level") {
        // Grows by 25 a level with no upper limit of its own.
        return {0, 50 + 25 * level};
    }
    return {0, byLevel(level, {{3, 3}, {5, 5}, {10, 10}}, 20)};
}

bool UpgradeCosts::IsUpgradeKey(std::string_view key) {
    static constexpr std::string_view Keys[] = {
        "hero0_level",    "hero1_level",    "hero2_level",   "hero3_level", "hero4_level",
        "sp0_level",      "sp1_level",      "sp2_level",     "sp3_level",   "sp4_level",
        "towersp0_level", "towersp1_level", "towersp2_level"};
    for (std::string_view k : Keys) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

UpgradeCosts::Price UpgradeCosts::NextLevelPrice(std::string_view key, int level, int maxLevel) {
    // The empty price is zero in both currencies, the same as for an unknown key, so a caller
    // cannot tell the two apart by price.
    if (level >= maxLevel) {
        return {};
    }
    if (isKind(key, "hero")) {
        return GetHeroUpgradeCost(key, level);
    }
    if (isKind(key, "sp")) {
        return GetSpUpgradeCost(key, level);
    }
    if (isKind(key, "towersp")) {
        return GetTowerSpUpgradeCost(key, level);
    }
    return {};
}

// Level 0 of 49 on device 5 gives "1級<alpha=#B3><size=40> / 50"; other devices get size 55.
std::string UpgradeCosts::LevelText(int level, int maxLevel, int device) {
    return std::to_string(level + 1) + "級<alpha=" + FaintAlpha +
           "><size=" + (device == LongPhone ? "40" : "55") + "> / " + std::to_string(maxLevel + 1);
}
