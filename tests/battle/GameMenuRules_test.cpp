// The battle menu's rules: the level it chooses, the notice about the number of heroes, the
// unlock table, the feedback after a won battle, the super-power strip and the best times.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameMenuRules.hpp"

namespace {

using namespace game_menu;

// A last choice of -1 stands for a first visit. The frontier then counts, cut to the number of
// levels, so 8 passed on an island of 7 gives 7. A newly passed level also leads to the frontier,
// even with a last choice at hand: last 2 with 3 passed gives 3. Without one, the last choice 2
// stays although 5 are passed.
TEST(GameMenuRules, ChoosesTheFrontierOnAFirstVisitOrAfterANewLevelElseTheLastChoice) {
    struct Case {
        int last, levels, passed;
        bool newPassed;
        int chosen;
    };
    for (const Case& c : std::vector<Case>{{-1, 7, 1, false, 1},
                                           {-1, 7, 3, false, 3},
                                           // An island whose levels are all won.
                                           {-1, 7, 8, false, 7},
                                           {2, 10, 3, true, 3},
                                           {2, 10, 5, false, 2}}) {
        // The call takes newPassed second, unlike the order of the fields in Case.
        EXPECT_EQ(ChosenLevel(c.last, c.newPassed, c.levels, c.passed), c.chosen)
            << c.last << " " << c.passed;
    }
}

TEST(GameMenuRules, TwoOrThreeHeroesMayStartElseTheNoticeSaysWhy) {
    // The cases stand on both sides of the bounds 2 and 3 passed below. An empty optional means
    // that the battle may start.
    const std::vector<std::pair<int, std::optional<std::string>>> cases{
        {0, "至少要選2個英雄歐！"}, {1, "至少要選2個英雄歐！"}, {2, std::nullopt},
        {3, std::nullopt},          {4, "最多只能選3個英雄~"},  {5, "最多只能選3個英雄~"}};
    for (const auto& [chosen, notice] : cases) {
        EXPECT_EQ(HeroCountNotice(chosen, 2, 3), notice) << chosen;
    }
}

// For a given island, a hero or weapon has three outcomes: not reached yet gives a sign, reached
// and still locked gives an unlock, and already owned gives neither. The unlock lists hold indices
// from 0, while the signs count from 1, so index 2 belongs to Hero3.
TEST(GameMenuRules, ProgressUnlocksWhatItReachedAndHintsAtTheRest) {
    constexpr std::array<bool, 5> starting{true, true, false, false, false};
    struct Case {
        int island, passed;
        std::array<bool, 5> heroes, weapons;
        std::vector<Sign> signs;
        std::vector<int> heroUnlocks, weaponUnlocks;
    };
    // On island 0 the third hero shows all three outcomes: a sign at 1 passed, an unlock at 3, and
    // nothing at 3 once it is owned. Island 5 has no entry, so even 10 passed changes nothing.
    const std::vector<Case> cases{
        {0, 1, starting, starting, {Sign::Hero3}, {}, {}},
        {0, 3, starting, starting, {}, {2}, {}},
        {0, 3, {true, true, true, false, false}, starting, {}, {}, {}},
        {1, 1, starting, starting, {Sign::Hero4, Sign::Hero5}, {}, {}},
        {1, 3, starting, starting, {Sign::Hero5}, {3}, {}},
        // Both at once, in table order: the last is the one the menu animates.
        {1, 7, starting, starting, {}, {3, 4}, {}},
        {2, 1, starting, starting, {Sign::Weapon3}, {}, {}},
        {2, 2, starting, starting, {}, {}, {2}},
        {3, 6, starting, starting, {}, {}, {3}},
        {4, 7, starting, starting, {Sign::Weapon5}, {}, {}},
        {4, 8, starting, starting, {}, {}, {4}},
        {5, 10, starting, starting, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const UnlockPlan plan = PlanUnlocks(c.island, c.passed, c.heroes, c.weapons);
        // The lists are compared in order too, which matters for the double unlock, where the last
        // entry is the one animated.
        EXPECT_EQ(plan.signs, c.signs) << c.island << " " << c.passed;
        EXPECT_EQ(plan.heroes, c.heroUnlocks) << c.island << " " << c.passed;
        EXPECT_EQ(plan.weapons, c.weaponUnlocks) << c.island << " " << c.passed;
    }
}

// The checks have an order: no passed level gives None, a newly beaten boss gives the island's
// information, and then the pair of level and island decides. What is left plays the level's
// animation.
TEST(GameMenuRules, AWonBattleLeadsToTheInformationOfWhatItOpenedElseToTheLevelsFeedback) {
    struct Case {
        int last;
        bool newPassed, boss;
        int island;
        PassFeedback feedback;
    };
    // The pairs with hero or weapon information are the points at which the unlock cases above
    // grant something, such as level 7 on island 1 or level 8 on island 4. A change in one table
    // has to be made in the other.
    const std::vector<Case> cases{
        {-1, false, false, 0, PassFeedback::None},
        {1, true, true, 1, PassFeedback::IslandInfo},
        {3, true, false, 0, PassFeedback::HeroUnlockInfo},
        {3, true, false, 1, PassFeedback::HeroUnlockInfo},
        {7, true, false, 1, PassFeedback::HeroUnlockInfo},
        {2, true, false, 2, PassFeedback::WeaponUnlockInfo},
        {6, true, false, 3, PassFeedback::WeaponUnlockInfo},
        {8, true, false, 4, PassFeedback::WeaponUnlockInfo},
        // The same levels replayed, or reached on another island, only play the feedback.
        {3, false, false, 0, PassFeedback::PassAnimation},
        {7, true, false, 0, PassFeedback::PassAnimation},
        {2, true, false, 3, PassFeedback::PassAnimation},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChoosePassFeedback(c.last, c.newPassed, c.boss, c.island), c.feedback)
            << c.last << " " << c.island;
    }
}

TEST(GameMenuRules, TheStripStaysAmongThePowersOnOffer) {
    SuperPowerStrip strip;
    // A stored choice beyond the unlocked powers shows the last one on offer.
    strip.Refresh(4, 2);
    EXPECT_EQ(strip.which(), 1);
    EXPECT_TRUE(strip.prevShown());
    EXPECT_FALSE(strip.nextShown());
    // A step beyond an end returns false and leaves the index alone; the strip doesn't wrap round.
    EXPECT_FALSE(strip.Next());
    EXPECT_EQ(strip.which(), 1);
    EXPECT_TRUE(strip.Prev());
    EXPECT_EQ(strip.which(), 0);
    EXPECT_FALSE(strip.prevShown());
    EXPECT_TRUE(strip.nextShown());
    EXPECT_FALSE(strip.Prev());
    EXPECT_EQ(strip.which(), 0);

    // A negative choice is raised to 0.
    strip.Refresh(-3, 5);
    EXPECT_EQ(strip.which(), 0);
    // With no powers the index is 0 and not -1, and the next arrow stays hidden.
    strip.Refresh(2, 0);
    EXPECT_EQ(strip.which(), 0);
    EXPECT_FALSE(strip.nextShown());
}

TEST(GameMenuRules, BestTimesReadAsMinutesAndSecondsOrDashes) {
    // 0 stands for a level without a time and reads as dashes. 65 seconds are 1 minute and 5
    // seconds, both padded to two digits, and 5999 is 99*60+59, the largest time whose minutes fit
    // in two.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "--:--"}, {5, "00:05"}, {65, "01:05"}, {600, "10:00"}, {5999, "99:59"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeText(seconds), text) << seconds;
    }
}

}  // namespace
