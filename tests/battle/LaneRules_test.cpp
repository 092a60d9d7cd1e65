// The lane rules on small fixtures: the fight-or-walk decision and the attack cycle, strikes with
// the damage carried over, shields, heals, deaths, ice, burning, the fronts and the side sort.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <vector>

#include "battle/LaneRules.hpp"

namespace {

using Kind = LaneEvent::Kind;

// Gives each test an empty lane and helpers that fill it and read back the events. Heroes advance
// towards smaller x and enemies towards larger x, so "ahead" means the lowest x for heroes and the
// highest for enemies.
class Lane : public ::testing::Test {
protected:
    // Joins the unit at once, and a newcomer goes to the front of its side's list. Tests whose
    // result depends on the order of distances therefore call sortSides after the last add.
    LaneUnit& add(bool isMe, float x, float blood, float y = 0) {
        LaneUnit& u = units_.emplace_back();
        u.isMe = isMe;
        u.laneX = x;
        u.laneY = y;
        u.blood_total = blood;
        u.blood_current = blood;
        u.move_speed = isMe ? 1.0f : -1.0f;
        rules.join(u);
        return u;
    }
    // A hero that strikes on every tick it fights.
    LaneUnit& striker(float x, float power, float reach = 1) {
        // A cycle of one tick whose hit tick is 0 makes each act a strike as long as an enemy is
        // near enough to fight.
        LaneUnit& u = add(true, x, 100);
        u.attact_power = power;
        u.attact_distance = reach;
        u.attact_frequence_cf = 1;
        u.attact_hit_cf = 0;
        return u;
    }
    // Without a unit, counts the events of that kind for the whole lane.
    int count(Kind kind, const LaneUnit* unit = nullptr) const {
        int n = 0;
        for (const auto& e : rules.events()) {
            n += e.kind == kind && (unit == nullptr || e.unit == unit) ? 1 : 0;
        }
        return n;
    }
    // Hit events keep their displayed number in a field of its own; for other kinds the value is
    // what the tests compare.
    std::vector<float> shown(Kind kind) const {
        std::vector<float> values;
        for (const auto& e : rules.events()) {
            if (e.kind == kind) {
                values.push_back(kind == Kind::Hit ? e.shown : e.value);
            }
        }
        return values;
    }

    LaneRules rules;
    // The rules keep pointers to the units, and a deque leaves existing elements where they are
    // when it grows at the end. A vector could move them and leave the lane's pointers dangling.
    std::deque<LaneUnit> units_;
};

// The first unit takes the whole 30 and drops to 10 - 30 = -20, but shows only the 10 it had. The
// remaining 20 passes to the second, 50 - 20 = 30. The second is in reach at -1.2, while the one
// at -9 is passed over.
TEST_F(Lane, AStrikeCarriesWhatAKillLeavesToTheNextUnitInReach) {
    LaneUnit& hero = striker(0, 30);
    LaneUnit& first = add(false, -1, 10);
    LaneUnit& far = add(false, -9, 100);  // out of reach, between the two
    LaneUnit& second = add(false, -1.2f, 50);
    rules.sortSides();
    rules.act(hero);
    EXPECT_EQ(first.blood_current, -20);
    EXPECT_EQ(second.blood_current, 30);
    EXPECT_EQ(far.blood_current, 100);
    EXPECT_EQ(shown(Kind::Hit), (std::vector<float>{10, 20}));
    EXPECT_EQ(count(Kind::Fatal), 1);
}

// The strike must skip the dying unit instead of computing a remainder from its negative hit
// points, which would turn 30 into 30 - (-20) = 50 for the next one.
TEST_F(Lane, AUnitAlreadyOutOfHitPointsTakesNothingAndGivesNoExtraDamage) {
    LaneUnit& hero = striker(0, 30);
    LaneUnit& dying = add(false, -1, 10);
    dying.blood_current = -20;
    dying.dying = true;
    LaneUnit& next = add(false, -1.1f, 50);
    rules.sortSides();
    rules.act(hero);
    EXPECT_EQ(dying.blood_current, -20);
    EXPECT_EQ(next.blood_current, 20) << "30 carried on, not 30 - (-20)";
    EXPECT_EQ(shown(Kind::Hit), (std::vector<float>{30}));
}

// The first unit takes 2 x 30 = 60 and goes from 20 to -40, yet the carry is worked out from the
// single power: 30 - 20 = 10, so the second goes from 50 to 40. The flag is spent by that strike,
// and the next one deals a plain 30, leaving 10.
TEST_F(Lane, ADoubleAttackDoublesTheFirstHitOnceAndCarriesThePlainRemainder) {
    LaneUnit& hero = striker(0, 30);
    hero.isDoubleAttack = true;
    LaneUnit& first = add(false, -1, 20);
    LaneUnit& second = add(false, -1.1f, 50);
    rules.sortSides();
    rules.act(hero);
    EXPECT_EQ(first.blood_current, -40);
    EXPECT_EQ(second.blood_current, 40) << "the remainder is 30 - 20";
    EXPECT_FALSE(hero.isDoubleAttack);
    rules.act(hero);
    EXPECT_EQ(second.blood_current, 10);
}

// The shown number is the amount limited to what was left, with a floor of 0. A hit on a unit
// already at or below nothing still yields an event, showing 0.
TEST_F(Lane, AHitShowsWhatItTookNeverMoreThanWasLeftNorBelowNothing) {
    struct Case {
        float amount, left, number;
    };
    for (const Case c : {Case{40, 25, 25}, Case{15, 25, 15}, Case{7.5f, 25, 7.5f}, Case{10, -20, 0},
                         Case{10, 0, 0}}) {
        LaneUnit& u = add(false, 0, 100);
        u.blood_current = c.left;
        // Clears the previous case's events, so the list compared below holds this hit alone.
        rules.dropEventsFrom(0);
        rules.hit(u, c.amount);
        EXPECT_EQ(shown(Kind::Hit), (std::vector<float>{c.number})) << c.amount << " on " << c.left;
    }
}

// An absorbed hit costs one charge whatever its size and shows no damage number. The last charge
// gives both an Absorbed and a ShieldBroke event, and the hit after it lands in full: 50 - 40 =
// 10.
TEST_F(Lane, AShieldOfNAbsorbsNHitsWholeAndBreaksOnTheLast) {
    for (int n : {1, 2, 3}) {
        LaneUnit& u = add(true, 0, 50);
        u.isBubble = true;
        u.bubbleProtectNum = n;
        rules.dropEventsFrom(0);
        for (int i = 0; i < n; ++i) {
            rules.hit(u, 40);
        }
        EXPECT_EQ(count(Kind::Absorbed, &u), n);
        EXPECT_EQ(count(Kind::ShieldBroke, &u), 1) << "shield of " << n;
        EXPECT_EQ(count(Kind::Hit, &u), 0);
        EXPECT_EQ(u.blood_current, 50);
        rules.hit(u, 40);
        EXPECT_EQ(u.blood_current, 10);
    }
}

// The first hit already takes the unit below zero, so the second must not raise another Fatal
// event. The return value of die tells the caller whether this call was the one that removed the
// unit from its side.
TEST_F(Lane, TwoFatalHitsArmOneDeath) {
    LaneUnit& u = add(false, 0, 30);
    rules.hit(u, 40);
    rules.hit(u, 40);
    EXPECT_EQ(count(Kind::Fatal, &u), 1);
    EXPECT_TRUE(rules.die(u));
    EXPECT_FALSE(rules.die(u));
    EXPECT_TRUE(rules.side(false).empty());
}

// The heal power is one budget spent from the front: of 5 points, 3 fill the unit at 47 and the
// other 2 take the next from 40 to 42. The units at -3 and -2.5 stand further ahead but use up
// none of it, one being whole and the other below zero.
TEST_F(Lane, AHealerMendsFromTheFrontSkippingTheWholeAndTheFallen) {
    LaneUnit& whole = add(true, -3, 50);
    LaneUnit& fallen = add(true, -2.5f, 50);
    fallen.blood_current = -4;
    LaneUnit& missing3 = add(true, -2, 50);
    missing3.blood_current = 47;
    LaneUnit& missing10 = add(true, -1, 50);
    missing10.blood_current = 40;
    LaneUnit& healer = add(true, 0, 50);
    healer.isHeal = true;
    healer.heal_power = 5;
    healer.attact_frequence_cf = 1;
    healer.attact_hit_cf = 0;
    add(false, -0.5f, 100);  // the enemy in reach that makes it fight
    rules.sortSides();
    rules.act(healer);
    EXPECT_EQ(missing3.blood_current, 50);
    EXPECT_EQ(missing10.blood_current, 42);
    EXPECT_EQ(whole.blood_current, 50);
    EXPECT_EQ(fallen.blood_current, -4);
    EXPECT_EQ(shown(Kind::Healed), (std::vector<float>{3, 2}));
    EXPECT_EQ(count(Kind::CameraFollow), 0) << "a healer leaves the camera alone";
}

// Healing -10 by 4 gives -6, still not above zero, so the unit leaves its side inside the heal
// call. The second heal checks that a unit already out of the lane is not reported as removed
// again.
TEST_F(Lane, AHealThatLeavesAUnitAtNothingTakesItOutAtOnce) {
    LaneUnit& u = add(true, 0, 50);
    u.blood_current = -10;
    rules.heal(u, 4);
    EXPECT_EQ(count(Kind::Removed, &u), 1);
    EXPECT_FALSE(u.inLane);
    EXPECT_TRUE(rules.side(true).empty());
    rules.heal(u, 1);
    EXPECT_EQ(count(Kind::Removed, &u), 1) << "gone already";
}

TEST_F(Lane, AHeroFightsWhenTheEnemyFrontWouldBeInReachAfterItsNextStep) {
    // Hero at 5, speed 1, reach 1: in reach when the front is beyond 5 - 0.25 - 1.
    struct Case {
        float front;
        bool fights;
    };
    // The comparison is strict: a front at exactly 5 - 0.25 - 1 = 3.75 still means walking. These
    // numbers are exact in binary floating point, so rounding cannot blur that edge.
    for (const Case c : {Case{3.8f, true}, Case{3.75f, false}, Case{-10, false}}) {
        LaneRules lane;
        LaneUnit hero, enemy;
        hero.laneX = 5;
        enemy.isMe = false;
        enemy.laneX = c.front;
        lane.join(hero);
        lane.join(enemy);
        lane.act(hero);
        ASSERT_FALSE(lane.events().empty());
        const LaneEvent& e = lane.events().front();
        EXPECT_EQ(e.kind, c.fights ? Kind::Fighting : Kind::Walk) << c.front;
        EXPECT_EQ(hero.isAttacking, c.fights);
        if (!c.fights) {
            // A Walk event carries the place the step leads to, 5 - 0.25.
            EXPECT_EQ(e.value, 4.75f);
        }
    }
}

// With ticks counted from 0, a cycle of 4 with its hit on tick 2 lands at ticks 2, 6 and so on.
// Six ticks therefore show one hit but two motion starts, at ticks 0 and 4. The four Motion events
// are the changes to 1, 2, 1 and 2.
TEST_F(Lane, TheAttackCycleStartsItsMotionAndLandsOnItsHitTick) {
    LaneUnit& hero = add(true, 0, 100);
    hero.attact_frequence_cf = 4;
    hero.attact_hit_cf = 2;
    hero.motion_attact_cf = 3;
    LaneUnit& enemy = add(false, -0.5f, 1000);
    std::vector<int> motions;
    std::vector<float> hits;
    for (int tick = 0; tick < 6; ++tick) {
        rules.act(hero);
        motions.push_back(hero.motion);
        hits.push_back(enemy.blood_current);
    }
    EXPECT_EQ(motions, (std::vector<int>{1, 2, 2, 2, 1, 2}));
    EXPECT_EQ(hits, (std::vector<float>{1000, 1000, 997, 997, 997, 997}));
    EXPECT_EQ(count(Kind::Motion), 4) << "set only when it changes";
    EXPECT_EQ(shown(Kind::EffectRelease), (std::vector<float>{0.75f, 0.75f}));
    EXPECT_EQ(count(Kind::Fighting), 1) << "once, on coming in reach";
}

// The return value of freeze says whether the ice took hold. An iced unit's act only advances its
// counter, so the burn set here does nothing for two ticks and costs its first 5 points on the act
// after the thaw.
TEST_F(Lane, IceHoldsAllButBurnersAndBossesAndTheirCountKeepsGoing) {
    LaneUnit& plain = add(false, 0, 10);
    LaneUnit& burner = add(false, 0, 10);
    burner.isBurner = true;
    LaneUnit& boss = add(false, 0, 10);
    boss.isBoss = true;
    EXPECT_TRUE(LaneRules::freeze(plain));
    EXPECT_FALSE(LaneRules::freeze(burner));
    EXPECT_FALSE(LaneRules::freeze(boss));
    EXPECT_FALSE(burner.isIced || boss.isIced);
    plain.isBurning = true;
    plain.burnDamage = 5;
    rules.act(plain);
    rules.act(plain);
    EXPECT_EQ(plain.counter, 2);
    EXPECT_TRUE(rules.events().empty()) << "neither walks, fights nor burns";
    EXPECT_EQ(plain.blood_current, 10);
    LaneRules::thaw(plain);
    rules.act(plain);
    EXPECT_EQ(plain.blood_current, 5);
}

// The burner only marks heroes as burning; the damage falls in each hero's own act, which is why
// the loop acts with the near one. The fire carries further than attact_distance itself: with 2, a
// hero 5 away is caught and one 5.5 away is not.
TEST_F(Lane, ABurnerSetsTheHeroesNearItOnFireAndTheyBurnEachTick) {
    LaneUnit& burner = add(false, 0, 100);
    burner.isBurner = true;
    burner.attact_distance = 2;
    LaneUnit& near = add(true, 1.5f, 100);
    LaneUnit& edge = add(true, 5, 100);
    LaneUnit& far = add(true, 5.5f, 100);
    rules.sortSides();
    rules.act(burner);
    EXPECT_TRUE(near.isBurning && edge.isBurning);
    EXPECT_FALSE(far.isBurning);
    EXPECT_EQ(count(Kind::Hit), 0) << "a burner never strikes";
    for (int tick = 0; tick < 3; ++tick) {
        rules.act(near);
    }
    EXPECT_EQ(near.blood_current, 100 - 3 * LaneRules::BurnBlood);
}

// An empty side answers with its tower's place, positive for heroes and negative for enemies, and
// has no leading unit. Otherwise the heroes' front is their smallest x, here -2, and the enemies'
// their largest, here 1.
TEST_F(Lane, TheFrontsAreTheFurthestUnitsOrTheTowersPlaces) {
    rules.setTowerDistance(12);
    EXPECT_EQ(rules.MaxPosition_me(), 12);
    EXPECT_EQ(rules.MaxPosition_enemy(), -12);
    EXPECT_EQ(rules.Max_enemy(), nullptr);
    add(true, 3, 10);
    add(true, -2, 10);
    LaneUnit& a = add(false, 1, 10);
    LaneUnit& b = add(false, 1, 10);
    add(false, -4, 10);
    EXPECT_EQ(rules.MaxPosition_me(), -2);
    EXPECT_EQ(rules.MaxPosition_enemy(), 1);
    EXPECT_EQ(rules.Max_enemy(), &b) << "joined last, first in the list";
    b.laneX = 0.5f;
    // The test writes laneX directly, so the rules must be told before the fronts are asked for
    // again. Leaving the lane needs no such call.
    rules.positionsChanged();
    EXPECT_EQ(rules.Max_enemy(), &a);
    rules.leave(a);
    EXPECT_EQ(rules.MaxPosition_enemy(), 0.5f);
}

// The sort finds the fronts in the same pass: the lead must still be the first of equal ones in
// the sorted order, and a change after the sort must still be seen.
TEST_F(Lane, TheSortedLeadIsTheFirstOfEqualOnesInTheSortedOrder) {
    LaneUnit& level = add(false, 1, 10);  // joined first: last in the list until sorted
    LaneUnit& high = add(false, 1, 10, 0.5f);
    LaneUnit& behind = add(false, 1, 10, 0.5f);
    add(true, 4, 10);
    LaneUnit& heroFront = add(true, 2, 10);
    rules.sortSides();
    // The unit at height 0 is nearest to (30, 0), so it leads although it joined first. The other
    // two are equally far and keep their list order, the later joiner ahead.
    EXPECT_EQ(rules.side(false), (std::vector<LaneUnit*>{&level, &behind, &high}));
    EXPECT_EQ(rules.Max_enemy(), &level);
    EXPECT_EQ(rules.MaxPosition_enemy(), 1);
    EXPECT_EQ(rules.MaxPosition_me(), 2);
    rules.leave(level);
    EXPECT_EQ(rules.Max_enemy(), &behind);
    // Moving the leading hero back to 5 makes the one at 4 the front, which a lead remembered from
    // the sort would miss.
    heroFront.laneX = 5;
    rules.positionsChanged();
    EXPECT_EQ(rules.MaxPosition_me(), 4);
}

// Enemies are ordered by straight-line distance from (30, 0), height included. Heights of 0.25 and
// -0.25 at the same x tie exactly, and the tie keeps the list order, where the later joiner stands
// first.
TEST_F(Lane, EachSideSortsFurthestAheadFirstKeepingTheOrderOfEqualDistances) {
    LaneUnit& back = add(false, -10, 1);
    LaneUnit& high = add(false, 2, 1, 0.25f);
    LaneUnit& low = add(false, 2, 1, -0.25f);  // as far from (30, 0) as high
    LaneUnit& front = add(false, 2.1f, 1, 0.25f);
    LaneUnit& hero = add(true, 3, 1);
    LaneUnit& heroFront = add(true, -1, 1);
    rules.sortSides();
    EXPECT_EQ(rules.side(false), (std::vector<LaneUnit*>{&front, &low, &high, &back}));
    EXPECT_EQ(rules.side(true), (std::vector<LaneUnit*>{&heroFront, &hero}));
}

TEST_F(Lane, AStrikeLooksPastAUnitSortedAheadByItsHeightAlone) {
    // Sorted from (30, 0), the lower unit comes first though it stands a little further back;
    // it is out of reach, the higher one after it is not.
    LaneUnit& higher = add(false, -1, 50, 0.4f);
    LaneUnit& lower = add(false, -1.002f, 50, 0);
    LaneUnit& hero = striker(0.499f, 10);
    // The long step makes the hero fight: 0.499 - 2.25 - 1 = -2.751 lies behind the enemy front.
    // At speed 1 the limit would be -0.751, and the hero would walk instead of striking.
    hero.move_speed = 9;
    rules.sortSides();
    ASSERT_EQ(rules.side(false).front(), &lower);
    rules.act(hero);
    EXPECT_EQ(lower.blood_current, 50);
    EXPECT_EQ(higher.blood_current, 40);
}

// Cycles of 3 and 11 lie just outside the shortened range and come back unchanged. Inside it
// neighbours can share a result, as 5 and 6 both give 4.
TEST_F(Lane, AFastAttackerShortensOnlyCyclesOfFourToTen) {
    const std::pair<int, int> cases[] = {{3, 3}, {4, 3}, {5, 4},  {6, 4},
                                         {7, 5}, {8, 5}, {10, 7}, {11, 11}};
    for (const auto& [cycle, fast] : cases) {
        EXPECT_EQ(LaneRules::FastCycle(cycle), fast) << cycle;
    }
}

// A walk that stops at the first unit beyond which nothing can be in reach must strike and burn
// exactly as a walk over the whole list does. Fast walkers fight before anyone is in strike
// reach, so their walks find nothing and end early.
TEST(LaneCrowd, WalksEndingEarlyMatchTheWholeWalk) {
    // The fixed seed draws the same crowd on each run, so a mismatch can be reproduced.
    std::mt19937 draw(7);
    std::uniform_real_distribution<float> x(-6, 6), y(-0.25f, 0.4f), reach(0.5f, 4), speed(0.5f, 9);
    std::deque<LaneUnit> early, whole;
    LaneRules earlyRules, wholeRules;
    for (int i = 0; i < 120; ++i) {
        LaneUnit u;
        u.isMe = i % 2 == 0;
        u.laneX = x(draw);
        u.laneY = y(draw);
        u.attact_distance = reach(draw);
        u.move_speed = (u.isMe ? 1 : -1) * speed(draw);
        // Stepping by an odd number puts burners on both sides: 3 is an enemy, 10 a hero.
        u.isBurner = i % 7 == 3;
        u.attact_frequence_cf = 1;
        u.attact_hit_cf = 0;
        u.attact_power = 7;
        u.blood_total = u.blood_current = 20;
        // Each lane needs its own copies, because acting changes the units; the shared index pairs
        // them for the comparison at the end.
        earlyRules.join(early.emplace_back(u));
        wholeRules.join(whole.emplace_back(u));
    }
    earlyRules.sortSides();
    wholeRules.sortSides();
    wholeRules.positionsChanged();  // same order, but no early end
    for (int tick = 0; tick < 3; ++tick) {
        for (size_t i = 0; i < early.size(); ++i) {
            earlyRules.act(early[i]);
            wholeRules.act(whole[i]);
        }
    }
    for (size_t i = 0; i < early.size(); ++i) {
        EXPECT_EQ(early[i].blood_current, whole[i].blood_current) << "unit " << i;
    }
}

// The sort's loading ahead asks for every unit after the first few, once for its fields and once
// for what they point to, and never past the end of a side, however long the side.
std::vector<std::pair<const LaneUnit*, LaneRules::Fetch>> fetched;

// Logs the requests in place of a real load. It is a plain function with no state of its own, so
// the log lives outside it and has to be cleared before each sort.
void recordFetch(const LaneUnit& unit, LaneRules::Fetch what) {
    fetched.emplace_back(&unit, what);
}

TEST(LaneFetchAhead, AsksForEachUnitAheadOnceAndNoneBeyondTheSide) {
    constexpr std::size_t d = LaneRules::FetchDistance;
    // The sizes fall below, on and past both distances. A side of 2 * d + 3 gives 3 requests for
    // fields and d + 3 for linked data.
    for (const std::size_t side : {std::size_t{0}, std::size_t{1}, d, 2 * d, 2 * d + 3, 40 * d}) {
        std::deque<LaneUnit> units(side);
        LaneRules rules;
        for (LaneUnit& u : units) {
            rules.join(u);
        }
        fetched.clear();
        rules.sortSides(nullptr, recordFetch);
        std::map<const LaneUnit*, int> fields, linked;
        for (const auto& [unit, what] : fetched) {
            ++(what == LaneRules::Fetch::Fields ? fields : linked)[unit];
        }
        // The units are all alike, so the sort leaves their order as it was, and an index in the
        // sorted list is also the place at which the sort met the unit.
        const auto& list = rules.side(true);
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(fields[list[i]], i >= 2 * d ? 1 : 0) << side << " units, unit " << i;
            EXPECT_EQ(linked[list[i]], i >= d ? 1 : 0) << side << " units, unit " << i;
        }
        // The loop above looks only at units of the side; the total also catches a request for
        // anything else.
        EXPECT_EQ(fetched.size(), (side > 2 * d ? side - 2 * d : 0) + (side > d ? side - d : 0));
    }
}

}  // namespace
