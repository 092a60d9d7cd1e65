#pragma once
// The five super powers as plain rules: what each does at an upgrade level, whom it reaches and
// how long its camera trip lasts. The controller turns them into trips, effects and hits.

#include <string>

struct LaneUnit;

class SuperPowerRules {
public:
    static constexpr int Missile = 0;
    static constexpr int Bomb = 1;
    static constexpr int Ice = 2;
    static constexpr int Combo = 3;
    static constexpr int Heal = 4;
    static constexpr int Count = 5;

    static constexpr float MissileReach = 5;
    static constexpr float TowerShare = 0.25f;
    static constexpr int ComboHits = 4;
    /// The steps of a combo on each enemy: four hits and a last shake of the hand.
    static constexpr int ComboSteps = 5;
    static constexpr float ComboStepGap = 0.25f;
    static constexpr float TripSpeed = 30;
    static constexpr float BombTripSpeed = 40;
    static constexpr float TripMinSeconds = 0.25f;
    /// The bomb's trip stops this far inside the enemy tower, so the tower stands in view.
    static constexpr float BombViewInset = 3;

    /// A stored power as one of the five, or -1 when it is none of them.
    static int Valid(int power);
    /// The player-data key of a power's upgrade level: "sp0_level" to "sp4_level".
    static std::string LevelKey(int power);
    /// The name shown when the power is used, empty for none of the five.
    static std::string Name(int power);

    static int MissileDamage(int level);
    /// A tower's share of a missile, rounded towards zero.
    static int MissileTowerDamage(int level);
    static bool InMissileReach(float x, float front);
    static int BombDamage(int level);
    static int IceSeconds(int level);
    static int ComboDamage(int level);
    static int HealAmount(int level);

    /// Seconds of a camera trip from one x to another, measured when it starts.
    static float TripSeconds(float fromX, float toX);
    /// The bomb's trip to the enemy tower at -towerX.
    static float BombTripSeconds(float cameraX, float towerX);
    static float BombTripX(float towerX);

    /// What a missile does to one enemy standing at x: its damage, 0 when out of reach.
    static int MissileHit(const LaneUnit& enemy, float x, float front, int level);
    /// Whether a power's pending hit still finds the unit: alive and on the field.
    static bool StillStanding(const LaneUnit& unit);
};
