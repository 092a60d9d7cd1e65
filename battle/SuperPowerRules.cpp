/*
 * Works out the numbers behind the super powers from an upgrade level or from positions, and keeps
 * no state, so calls can come in any order. Levels are used as given, without a range check.
 * Integer divisions and casts drop fractions, which makes some upgrades show no gain.
 */
#include "battle/SuperPowerRules.hpp"

#include <algorithm>
#include <cmath>

#include "battle/LaneUnit.hpp"

namespace {

constexpr int MissileBase = 30;
constexpr int MissilePerLevel = 3;
constexpr int BombBase = 30;
constexpr int BombPerLevel = 5;
constexpr int IceBase = 6;
constexpr int ComboBase = 3;
constexpr int HealBase = 20;
constexpr int HealPerLevel = 5;

const char* const Names[SuperPowerRules::Count] = {"幻象飛彈", "珍珠炸彈", "寒凍冰雪", "爆碎連擊",
                                                   "智慧藥水"};

}  // namespace

int SuperPowerRules::Valid(int power) {
    return power >= 0 && power < Count ? power : -1;
}

std::string SuperPowerRules::LevelKey(int power) {
    return "sp" + std::to_string(power) + "_level";
}

std::string SuperPowerRules::Name(int power) {
    return Valid(power) == -1 ? std::string() : Names[power];
}

int SuperPowerRules::MissileDamage(int level) {
    return MissileBase + MissilePerLevel * level;
}

int SuperPowerRules::MissileTowerDamage(int level) {
    // Level 1 gives 33 * 0.25 = 8.25, so 8.
    return static_cast<int>(static_cast<float>(MissileDamage(level)) * TowerShare);
}

bool SuperPowerRules::InMissileReach(float x, float front) {
    // Strictly less: an enemy exactly 5 away is not hit.
    return std::fabs(x - front) < MissileReach;
}

int SuperPowerRules::BombDamage(int level) {
    return BombBase + BombPerLevel * level;
}

int SuperPowerRules::IceSeconds(int level) {
    // Gains a second at every second level: level 1 gives 6, levels 2 and 3 give 7.
    return level / 2 + IceBase;
}

int SuperPowerRules::ComboDamage(int level) {
    // Rises every third level: levels 1 to 3 give 4, level 4 gives 5.
    return (level + 2) / 3 + ComboBase;
}

int SuperPowerRules::HealAmount(int level) {
    return HealBase + HealPerLevel * level;
}

float SuperPowerRules::TripSeconds(float fromX, float toX) {
    // Trips shorter than 7.5 units take the minimum of 0.25 s.
    return std::max(TripMinSeconds, std::fabs(fromX - toX) / TripSpeed);
}

float SuperPowerRules::BombTripSeconds(float cameraX, float towerX) {
    // The tower stands at -towerX, so the distance cameraX - (-towerX) becomes a sum.
    return std::max(TripMinSeconds, std::fabs(cameraX + towerX) / BombTripSpeed);
}

float SuperPowerRules::BombTripX(float towerX) {
    return BombViewInset - towerX;
}

int SuperPowerRules::MissileHit(const LaneUnit& enemy, float x, float front, int level) {
    if (!InMissileReach(x, front)) {
        return 0;
    }
    return enemy.isTower ? MissileTowerDamage(level) : MissileDamage(level);
}

bool SuperPowerRules::StillStanding(const LaneUnit& unit) {
    return unit.inLane && !unit.dying && !unit.isDie;
}
