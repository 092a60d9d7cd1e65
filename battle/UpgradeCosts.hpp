#pragma once
// The prices of the upgrade levels and the level text of an upgrade row, free of screen objects.
// A key names its kind: "hero0_level" .. "hero4_level", "sp0_level" .. "sp4_level" and
// "towersp0_level" .. "towersp2_level".

#include <string>
#include <string_view>

class UpgradeCosts {
public:
    /// The price of the next level in gold and diamonds; one of them is 0.
    struct Price {
        int gold = 0;
        int diamonds = 0;
        friend bool operator==(const Price&, const Price&) = default;
    };

    /// Heroes pay gold, and diamonds for every tenth level.
    static Price GetHeroUpgradeCost(std::string_view key, int level);
    /// Super powers pay gold, and diamonds for every fifth level; the frost ("sp2_level") costs
    /// double gold and more diamonds on its first levels.
    static Price GetSpUpgradeCost(std::string_view key, int level);
    /// Tower upgrades pay diamonds only.
    static Price GetTowerSpUpgradeCost(std::string_view key, int level);

    /// One of the thirteen keys of the upgrade levels.
    static bool IsUpgradeKey(std::string_view key);

    /// The price of the next level of any upgrade key: nothing at or past its maximum, nor for a
    /// key of no kind.
    static Price NextLevelPrice(std::string_view key, int level, int maxLevel);

    /// "(level + 1)級" and, fainter and smaller, " / (maxLevel + 1)": levels count from 1 on
    /// screen. The maximum is smaller still on a long phone (device class 5).
    static std::string LevelText(int level, int maxLevel, int device);
};
