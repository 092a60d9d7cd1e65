// Collecting mission rewards on the missions page: the daily gift every day, the ad mission from
// its two ads to its diamonds, the card missions through the card page, the hub's badge count,
// and an ad that ends after its row is gone.

#include <gtest/gtest.h>

#include <string>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "engine/RewardedAds.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "screens/UIController.hpp"
#include "tests/rewards/MissionFixture.hpp"

namespace {

using mission_testing::kToday;
using mission_testing::MissionScreen;
using mission_testing::never;

// An ad loads and plays to its end by then.
constexpr double kAdSeconds =
    engine::RewardedAds::LoadSeconds + engine::RewardedAds::PlaceholderSeconds + 0.5;
// A page change through black or the round mask is over by then.
constexpr double kPageSeconds = 1.5;

int gold() {
    return DBManager::GetFunds(Constants::IGC_gold);
}
int diamonds() {
    return DBManager::GetFunds(Constants::IGC_diamond);
}
// Tests the whole chain of parents, so a button that is itself active but sits under a hidden
// object counts as not shown.
bool shown(const engine::Handle<engine::Button>& button) {
    return button->object().activeInHierarchy();
}

// Collects the gift on two consecutive days and compares both totals with the one balance read
// before the first click, so a double payment on either day would break the sums.
TEST(MissionClaim, TheDailyGiftIsCollectableOnTheFirstLaunchAndAgainEachDay) {
    // The fixture comes first because its constructor waits for the mission records to load, and
    // the badge count is read from them before any page exists.
    MissionScreen screen;
    // What the hub's badge shows on a first launch: the gift alone.
    EXPECT_EQ(Page_Mission::NumOfReward(), 1);
    screen.open();
    Item_Mission& gift = MissionScreen::row(Constants::Mission_Daily_Gift);
    EXPECT_FALSE(gift.LockGO->activeSelf());
    EXPECT_EQ(gift.descriptionText->text(), "每日登入禮物");
    const int before = gold();
    gift.GetButton->click();
    EXPECT_EQ(gold(), before + Item_Mission::GoldReward);
    EXPECT_TRUE(gift.DoneGO->activeSelf());
    EXPECT_FALSE(shown(gift.GetButton));
    // The claim stores the day alone: the clock stands at nine, but the time part is written as
    // zero.
    EXPECT_EQ(screen.stored(0, "get_date"), "2026-03-10 00:00:00");
    EXPECT_EQ(Page_Mission::NumOfReward(), 0);

    // Only the clock moves here. The gift becomes collectable again without a reload of the
    // records, so the badge goes from 0 back to 1.
    screen.moveToDay(kToday.addDays(1));
    EXPECT_EQ(Page_Mission::NumOfReward(), 1);
    // The hub has to replace the missions page before the next open(). That call waits until
    // Page_Mission::me is set, and the old page would satisfy it at once with rows drawn for
    // yesterday.
    UIController::openPage(Constants::index, &Page_Mission::me->object(), 4);
    screen.advance(kPageSeconds);
    screen.open();
    Item_Mission& nextDay = MissionScreen::row(Constants::Mission_Daily_Gift);
    EXPECT_FALSE(nextDay.LockGO->activeSelf());
    nextDay.GetButton->click();
    EXPECT_EQ(gold(), before + 2 * Item_Mission::GoldReward);
}

// Follows the ad mission from 0 to 2 views and through its claim, checking the text, the buttons,
// the badge and the stored row at the stages between.
TEST(MissionClaim, TwoAdsMakeTheAdMissionCollectableForTwentyDiamonds) {
    MissionScreen screen;
    screen.open();
    Item_Mission& ads = MissionScreen::row(Constants::Mission_Daily_ADs);
    // The click only starts the ad. The view is counted when the ad ends, so time has to run
    // before the text can read 1/2.
    ads.PlayButton->click();
    screen.advance(kAdSeconds);
    EXPECT_EQ(ads.descriptionText->text(), "看2個廣告(1/2)");
    EXPECT_TRUE(shown(ads.PlayButton));
    EXPECT_EQ(screen.stored(1, "last_do_num"), "1");
    ads.PlayButton->click();
    screen.advance(kAdSeconds);
    EXPECT_EQ(ads.descriptionText->text(), "看2個廣告(2/2)");
    EXPECT_FALSE(shown(ads.PlayButton));
    ASSERT_TRUE(shown(ads.GetButton));
    EXPECT_EQ(Page_Mission::NumOfReward(), 2);  // with the daily gift

    const int goldBefore = gold();
    const int diamondsBefore = diamonds();
    ads.GetButton->click();
    EXPECT_EQ(diamonds(), diamondsBefore + Item_Mission::DiamondReward);
    // The row pays diamonds alone; a claim that also gave the gift's gold would show up here.
    EXPECT_EQ(gold(), goldBefore);
    // After the claim the stored count is back to 0, yet the row still reads 2/2, because a
    // collected mission shows its target instead of its count.
    EXPECT_EQ(ads.descriptionText->text(), "看2個廣告(2/2)");
    EXPECT_TRUE(ads.DoneGO->activeSelf());
    EXPECT_FALSE(shown(ads.GetButton));
    EXPECT_EQ(Page_Mission::NumOfReward(), 1);
    EXPECT_EQ(screen.stored(1, "last_do_num"), "0");
    EXPECT_EQ(screen.stored(1, "get_date"), "2026-03-10 00:00:00");
}

// The ad outlives the row that started it, so its ending has to reach the mission record without
// going through the row.
TEST(MissionClaim, AnAdThatEndsAfterItsRowIsGoneStillCountsTheView) {
    MissionScreen screen;
    screen.open();
    MissionScreen::row(Constants::Mission_Daily_ADs).PlayButton->click();
    // Back to the hub while the ad plays: the page and its rows are released.
    Page_Mission::me->closeButtons.front()->click();
    screen.advance(kPageSeconds);
    // The hub was built once when the fixture started and once more on the way back, which makes
    // two.
    ASSERT_EQ(screen.built("PagePrefab_Index"), 2);
    // If the page were still alive the ad would end on a living row and the checks below would
    // prove nothing, so the test stops here.
    ASSERT_FALSE(Page_Mission::me);
    screen.advance(kAdSeconds);
    // The view must reach both the record in memory and the database; the reopened page further
    // down then draws its text from it.
    EXPECT_EQ(Page_Mission::missionDict.at(1).lastDoNum, 1);
    EXPECT_EQ(screen.stored(1, "last_do_num"), "1");
    EXPECT_FALSE(screen.f.app.loggedError("Item_Mission"));
    screen.open();
    EXPECT_EQ(MissionScreen::row(1).descriptionText->text(), "看2個廣告(1/2)");
}

TEST(MissionClaim, AnAdThatFailsToLoadLeavesTheRowAsItWas) {
    MissionScreen screen;
    screen.open();
    // Set after the fixture is built, since its constructor switches load failures off. The next
    // fixture does the same, so the setting does not leak into later tests.
    engine::RewardedAds::setLoadFailure(true);
    Item_Mission& ads = MissionScreen::row(Constants::Mission_Daily_ADs);
    ads.PlayButton->click();
    screen.advance(kAdSeconds);
    EXPECT_EQ(ads.descriptionText->text(), "看2個廣告(0/2)");
    EXPECT_TRUE(shown(ads.PlayButton));
    EXPECT_EQ(Page_Mission::missionDict.at(1).lastDoNum, 0);
    EXPECT_EQ(screen.stored(1, "last_do_num"), "0");
}

// One card mission and the number of cards its claim should hand to the card page.
struct CardCase {
    int id;
    int cards;
};

class MissionCards : public ::testing::TestWithParam<CardCase> {};

TEST_P(MissionCards, ACardMissionOpensTheCardPageWithItsCardsAfterStoringTheClaim) {
    const CardCase c = GetParam();
    MissionScreen screen;
    // The target in days is taken from the mission table, so the record below stands exactly at
    // its goal whatever length the streak has.
    const int days = Page_Mission::require2Dict.at(c.id).y;
    // The last day counted is yesterday and nothing was collected, which leaves the mission
    // collectable although nothing was done today.
    screen.setRecord(c.id, never(), kToday.addDays(-1), 0, kToday.addDays(-1), days);
    screen.open();
    Item_Mission& row = MissionScreen::row(c.id);
    ASSERT_TRUE(shown(row.GetButton));
    const int goldBefore = gold();
    const int diamondsBefore = diamonds();
    row.GetButton->click();
    EXPECT_TRUE(row.DoneGO->activeSelf());
    // The card page is built during the transition and not inside the click, so frames must run
    // before its builder has recorded anything.
    screen.advance(kPageSeconds);
    ASSERT_EQ(screen.built("PagePrefab_GetCard"), 1);
    const auto& opening = screen.cardPage();
    EXPECT_EQ(opening.cardNumber, c.cards);
    // These values were read from the database while the card page was being built. Finding
    // today's date and a streak of 0 there shows that the claim was stored before the page opened,
    // not merely by the end of the test.
    EXPECT_EQ(opening.storedGetDate.at(c.id), "2026-03-10 00:00:00");
    EXPECT_EQ(opening.storedAccNum.at(c.id), 0);
    // The reward is the cards, so neither balance may move.
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(diamonds(), diamondsBefore);
    EXPECT_EQ(Page_Mission::missionDict.at(c.id).GetStatus(), Constants::Status_Done);
}

INSTANTIATE_TEST_SUITE_P(Rewards, MissionCards,
                         ::testing::Values(CardCase{9, 3}, CardCase{10, 5}, CardCase{11, 5}),
                         [](const auto& info) {
                             // The id gives each case a readable name, such as Mission9, and keeps
                             // the names distinct as the test library requires.
                             return "Mission" + std::to_string(info.param.id);
                         });

}  // namespace
