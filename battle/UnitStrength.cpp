/*
 * Builds linear base values from the level and island, then scales them by a factor looked up by
 * hero or enemy kind and drops the fraction. The tower values are linear too, but take no factor.
 * Nothing is stored between calls, so the functions can be called in any order.
 */
#include "battle/UnitStrength.hpp"

#include <array>
#include <cmath>

namespace unit_strength {
namespace {

// A product in single precision, cut towards zero: the factors are float, as the results are.
float cut(float value, float factor) {
    // Storing the product as a float rounds it before the cut: 10 times 0.9f becomes 9, where
    // double precision would keep 8.9999998 and cut it to 8.
    const float product = value * factor;
    return std::trunc(product);
}

struct Factors {
    float attack;
    float blood;
};

// By enemy code 0 to 14: normal, fly, shooter, quick and strong, each plain, big and super big.
constexpr std::array<Factors, 15> kEnemyFactors{{
    {1, 1},
    {1.5f, 1.5f},
    {2.5f, 2.5f},
    {0.6f, 0.5f},
    {0.9f, 0.75f},
    {1.5f, 1.25f},
    {0.6f, 0.6f},
    {0.9f, 0.9f},
    {1.5f, 1.5f},
    {0.4f, 0.4f},
    {0.6f, 0.6f},
    {1, 1},
    {2, 2},
    {3, 3},
    {5, 5},
}};

// By hero 0 to 4.
constexpr std::array<Factors, 5> kHeroFactors{{
    {1, 1},
    {0.6f, 0.5f},
    {0.6f, 0.6f},
    {0.2f, 0.7f},
    {2, 2},
}};
constexpr int kHealer = 3;
constexpr float kHealFactor = 0.4f;

}  // namespace

// Healing is scaled from the attack base, not from blood. Hero 3 at level 5 has bases 20 and 75,
// giving attack 4, blood 52 (from 52.5) and heal 8.
Strength Hero(int idx, int level) {
    const auto base = static_cast<float>(level + 15);
    const auto blood = static_cast<float>(3 * level + 60);
    const Factors f = idx >= 0 && idx < static_cast<int>(kHeroFactors.size())
                          ? kHeroFactors[static_cast<size_t>(idx)]
                          : kHeroFactors[0];
    Strength s{cut(base, f.attack), cut(blood, f.blood), 0};
    if (idx == kHealer) {
        s.heal = cut(base, kHealFactor);
    }
    return s;
}

// A negative island also gets 75.
int IslandBonus(int island) {
    constexpr std::array<int, 5> kBonus{0, 12, 25, 50, 70};
    return island >= 0 && island < static_cast<int>(kBonus.size())
               ? kBonus[static_cast<size_t>(island)]
               : 75;
}

// Code 1 on island 1, level 3: the bonus is 12, so attack is 53 times 1.5, cut to 79. The level's
// share of blood is cut on its own first, 7.5 to 7, making 121 times 1.5, cut to 181.
Strength Enemy(int code, int island, int level) {
    const int t = IslandBonus(island);
    const auto attack = static_cast<float>(2 * level + 20 * island + t + 15);
    const float levelShare = std::trunc(2.5f * static_cast<float>(level));
    const float blood = levelShare + static_cast<float>(30 * island + 2 * t + 60);
    const Factors f = code >= 0 && code < static_cast<int>(kEnemyFactors.size())
                          ? kEnemyFactors[static_cast<size_t>(code)]
                          : Factors{1, 1};
    return {cut(attack, f.attack), cut(blood, f.blood), 0};
}

float MyTower(int upgrade) {
    return static_cast<float>(50 * upgrade + 500);
}

float EnemyTower(int island, int level) {
    return static_cast<float>(50 * level + 500 * island + 500);
}

}  // namespace unit_strength
