// The rewards around the learning road, played headless through the screens' own buttons: the
// prize reel after a pass pays one prize and goes back to the course list, and the hub's missions
// page pays the daily gift and the badge counts it off.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_PassCourse.hpp"
#include "rewards/Item_Mission.hpp"
#include "rewards/Page_Lottery.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/LessonDriver.hpp"

namespace {

using e2e_testing::first;

std::pair<int, int> funds() {
    return {DBManager::GetFunds(Constants::IGC_gold), DBManager::GetFunds(Constants::IGC_diamond)};
}

TEST(RewardsRoad, ThePrizeReelAfterAPassPaysOnePrizeAndGoesBackToTheCourseList) {
    e2e_testing::LessonDriver learner;
    learner.openCourseList();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    learner.openPassPage();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Once the pass page's own gold has come, the reel button takes a tap.
    learner.app.advance(3);
    const auto before = funds();
    learner.tap(first<Page_PassCourse>()->lotteryButton.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_Lottery>() != nullptr; }));
    ASSERT_TRUE(learner.app.runUntil(
        [] { return first<Page_CourseList>() != nullptr && first<Page_Lottery>() == nullptr; }));

    const auto after = funds();
    const std::pair<int, int> won{after.first - before.first, after.second - before.second};
    const std::set<std::pair<int, int>> prizes{{250, 0}, {300, 0}, {0, 10}, {0, 15}, {0, 25}};
    EXPECT_EQ(prizes.count(won), 1u) << won.first << " gold, " << won.second << " diamonds";
}

TEST(RewardsRoad, TheHubsMissionsPagePaysTheDailyGiftAndTheBadgeCountsItOff) {
    e2e_testing::LessonDriver learner;
    learner.openHub();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int waiting = Page_Mission::NumOfReward();
    ASSERT_GE(waiting, 1) << "the daily gift waits on a first day";
    const int gold = DBManager::GetFunds(Constants::IGC_gold);

    learner.tap(first<Page_Index>()->openPageButton_Mission.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_Mission>() != nullptr; }));
    learner.app.advance(1);
    Item_Mission* gift = first<Page_Mission>()->item_Missions.at(0).get();
    ASSERT_NE(gift, nullptr);
    learner.tap(gift->GetButton.get());
    learner.app.advance(1);

    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), gold + 200);
    EXPECT_EQ(Page_Mission::NumOfReward(), waiting - 1);
    EXPECT_TRUE(gift->DoneGO->activeSelf());
}

}  // namespace
