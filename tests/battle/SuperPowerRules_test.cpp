// The super powers' numbers at their upgrade levels, the missile's reach with the tower's quarter,
// the camera trips, and which stored powers are powers at all.

#include <gtest/gtest.h>

#include "battle/LaneUnit.hpp"
#include "battle/SuperPowerRules.hpp"

namespace {

using Rules = SuperPowerRules;

// The expected numbers show the rounding: a quarter of 30 is 7.5 and counts as 7, and a quarter of
// 39 is 9.75 and counts as 9. The ice gains a second at every second level, so levels 6 and 7 both
// give 9.
TEST(SuperPowerRules, EveryPowersAmountAtItsLevel) {
    struct Case {
        int level, missile, missileTower, bomb, ice, combo, heal;
    };
    for (const Case& c :
         {Case{0, 30, 7, 30, 6, 3, 20}, Case{1, 33, 8, 35, 6, 4, 25}, Case{2, 36, 9, 40, 7, 4, 30},
          Case{3, 39, 9, 45, 7, 4, 35}, Case{4, 42, 10, 50, 8, 5, 40},
          Case{6, 48, 12, 60, 9, 5, 50}, Case{7, 51, 12, 65, 9, 6, 55}}) {
        EXPECT_EQ(Rules::MissileDamage(c.level), c.missile) << "level " << c.level;
        EXPECT_EQ(Rules::MissileTowerDamage(c.level), c.missileTower) << "level " << c.level;
        EXPECT_EQ(Rules::BombDamage(c.level), c.bomb) << "level " << c.level;
        EXPECT_EQ(Rules::IceSeconds(c.level), c.ice) << "level " << c.level;
        EXPECT_EQ(Rules::ComboDamage(c.level), c.combo) << "level " << c.level;
        EXPECT_EQ(Rules::HealAmount(c.level), c.heal) << "level " << c.level;
    }
}

TEST(SuperPowerRules, TheMissileReachesLessThanFiveFromTheFrontAndTowersTakeAQuarter) {
    struct Case {
        float x;
        bool tower;
        int level;
        int damage;
    };
    // The reach is strict: -6.9 is 4.9 from the front and is hit, while -7 is exactly 5 away and
    // takes nothing. The tower at -6 is 4 away and takes its quarter; at -8 it is 6 away and is
    // spared.
    const float front = -2;
    for (const Case& c : {Case{-2, false, 0, 30}, Case{-6.9f, false, 0, 30}, Case{-7, false, 0, 0},
                          Case{-7.1f, false, 3, 0}, Case{-6, true, 0, 7}, Case{-6, true, 3, 9},
                          Case{-8, true, 0, 0}}) {
        // A bare unit is enough, since the position is passed separately and only the tower flag
        // varies.
        LaneUnit unit;
        unit.isTower = c.tower;
        EXPECT_EQ(Rules::MissileHit(unit, c.x, front, c.level), c.damage)
            << "x " << c.x << (c.tower ? " tower" : "") << " level " << c.level;
    }
}

TEST(SuperPowerRules, CameraTripsLastAtLeastAQuarterSecond) {
    // 3 units would take 0.1 s at 30 a second, so the minimum applies; 15 units take 0.5 s in
    // either direction.
    EXPECT_FLOAT_EQ(Rules::TripSeconds(0, 3), 0.25f);
    EXPECT_FLOAT_EQ(Rules::TripSeconds(10, -5), 0.5f);
    EXPECT_FLOAT_EQ(Rules::TripSeconds(-5, 10), 0.5f);
    EXPECT_FLOAT_EQ(Rules::BombTripX(15), -12);
    // From 15 to the bomb's stop at -12 is 27 units in 0.75 s, or 36 a second. From -14 it is only
    // 2 units, so the minimum applies again.
    EXPECT_FLOAT_EQ(Rules::BombTripSeconds(15, 15), 0.75f);
    EXPECT_FLOAT_EQ(Rules::BombTripSeconds(-14, 15), 0.25f);
}

TEST(SuperPowerRules, OnlyTheFivePowersArePowers) {
    // 5 is the first number past the last power, 4.
    for (int power : {-1, 5, 7, -100}) {
        EXPECT_EQ(Rules::Valid(power), -1) << power;
        EXPECT_EQ(Rules::Name(power), "") << power;
    }
    EXPECT_EQ(Rules::Valid(0), 0);
    EXPECT_EQ(Rules::Valid(4), 4);
    EXPECT_EQ(Rules::Name(2), "寒凍冰雪");
    EXPECT_EQ(Rules::LevelKey(3), "sp3_level");
}

TEST(SuperPowerRules, PendingHitsFindOnlyUnitsStillStanding) {
    LaneUnit standing;
    standing.inLane = true;
    EXPECT_TRUE(Rules::StillStanding(standing));
    // Each copy differs from the standing unit in one flag, so each flag alone must be enough to
    // rule a unit out.
    LaneUnit gone = standing;
    gone.inLane = false;
    LaneUnit dying = standing;
    dying.dying = true;
    LaneUnit dead = standing;
    dead.isDie = true;
    for (const LaneUnit* u : {&gone, &dying, &dead}) {
        EXPECT_FALSE(Rules::StillStanding(*u));
    }
}

}  // namespace
