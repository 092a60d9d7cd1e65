// The prize reel opened by the page manager: the strip's run and where it stops, the enlarged
// cell that shows the winning cell's prize, the sounds, the one credit of that prize, the way
// back by itself, and a learner who leaves first through the close button.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "rewards/Item_Lottery_Script.hpp"
#include "rewards/LotteryRules.hpp"
#include "rewards/Page_Lottery.hpp"
#include "screens/UIController.hpp"
#include "tests/rewards/LotteryStage.hpp"

namespace {

using rewards_testing::LotteryStage;

// The strip: still before 0.5 s, then at -8, -20 and -23 cells at 2.5, 3.5 and 5 s; a frame
// of its fastest run is 66 units.
constexpr double kStillUntil = 0.45;
constexpr double kStopAt = 5.0;
constexpr float kOneFrameOfRun = 70;
// The credit comes 0.8 s after the stop, the way back 1.4 s after it.
constexpr double kCreditAt = kStopAt + 0.8;
constexpr double kExitAt = kStopAt + 1.4;
// A few frames either side of a moment, for the chained steps.
constexpr double kBefore = 0.06;
constexpr double kAfter = 0.1;
// The round mask has closed and the next page is built by then.
constexpr double kGoneAt = kExitAt + 1.2;

int winningKind(const Page_Lottery& page) {
    return page.item_Lottery_Scripts.at(LotteryRules::WinningCell)->GetStatus();
}

float worldX(const engine::Object& o) {
    return engine::RectTransform::of(const_cast<engine::Object&>(o)).worldRect().center().x;
}

TEST(LotteryPage, TheStripRunsItsCourseAndStopsWithTheWinningCellInTheFrame) {
    LotteryStage stage;
    Page_Lottery* page = stage.open("passcourse", 0, 3);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->item_Lottery_Scripts.size(), 71u);
    const float space = page->Space;
    engine::Object* strip = page->All.get();

    stage.at(kStillUntil);
    EXPECT_EQ(strip->localPosition().x, 0);
    stage.at(2.5);
    EXPECT_NEAR(strip->localPosition().x, -8 * space, 2 * kOneFrameOfRun);
    stage.at(3.5);
    EXPECT_NEAR(strip->localPosition().x, -20 * space, 2 * kOneFrameOfRun);
    float farthest = 0;
    for (double t = 3.5; t < kStopAt + kAfter; t += 1.0 / 60) {
        stage.at(t);
        farthest = std::min(farthest, strip->localPosition().x);
    }
    EXPECT_LT(farthest, -23 * space) << "the stop overshoots and comes back";
    stage.at(kStopAt + kAfter);
    EXPECT_EQ(strip->localPosition().x, -23 * space);

    // The winning cell stands where the enlarged cell comes up.
    const auto& winner = page->item_Lottery_Scripts.at(LotteryRules::WinningCell)->object();
    EXPECT_NEAR(worldX(winner), worldX(page->item_Lottery_Script_Big->object()), 1);
}

class LotteryVisit : public ::testing::TestWithParam<unsigned long long> {};

TEST_P(LotteryVisit, ShowsAndCreditsTheWinningCellsPrizeOnceWithItsSounds) {
    LotteryStage stage;
    Page_Lottery* page = stage.open("GAME", std::nullopt, GetParam());
    ASSERT_NE(page, nullptr);
    const int kind = winningKind(*page);
    const auto prize = LotteryRules::PrizeOf(kind);
    ASSERT_TRUE(prize) << "kind " << kind;
    EXPECT_EQ(page->item_Lottery_Script_Big->GetStatus(), kind);
    EXPECT_FALSE(page->ParticleGO_Gold->activeSelf());
    EXPECT_FALSE(page->ParticleGO_Diamond->activeSelf());
    EXPECT_EQ(page->item_Lottery_BigCG->alpha, 0);
    EXPECT_EQ(page->moneyCG->alpha, 0);

    stage.at(0.1 - kBefore);
    EXPECT_TRUE(LotteryStage::played().empty());
    stage.at(0.1 + kAfter);
    EXPECT_EQ(LotteryStage::played(), std::vector<std::string>{"waiting_drum"});

    stage.at(kStopAt + 0.2 + kAfter);
    EXPECT_GT(page->item_Lottery_BigCG->alpha, 0) << "the big cell fades in from 5.2 s";
    stage.at(kStopAt + 0.4 - kBefore);
    EXPECT_EQ(LotteryStage::played().size(), 1u);
    stage.at(kStopAt + 0.4 + kAfter);
    EXPECT_EQ(LotteryStage::played(), (std::vector<std::string>{"waiting_drum", "victory02"}));
    EXPECT_EQ(page->lotteryCG->alpha, 0);
    EXPECT_EQ(page->item_Lottery_BigCG->alpha, 1);

    stage.at(kCreditAt - kBefore);
    EXPECT_EQ(stage.goldGained(), 0);
    EXPECT_EQ(stage.diamondsGained(), 0);
    stage.at(kCreditAt + kAfter);
    const bool gold = std::string(prize->currency) == Constants::IGC_gold;
    EXPECT_EQ(stage.goldGained(), gold ? prize->amount : 0);
    EXPECT_EQ(stage.diamondsGained(), gold ? 0 : prize->amount);
    EXPECT_EQ(page->moneyCG->alpha, 1);
    EXPECT_TRUE((gold ? page->ParticleGO_Gold : page->ParticleGO_Diamond)->activeSelf());
    EXPECT_EQ(LotteryStage::played().back(), "magic01");
    EXPECT_EQ(page->item_Lottery_Script_Big->object().localPosition().y, 50);
    stage.at(kExitAt);
    EXPECT_EQ(page->item_Lottery_Script_Big->object().localScale().x, 1.25f);

    stage.at(kGoneAt);
    EXPECT_FALSE(stage.page) << "gone with the change of page";
    EXPECT_EQ(stage.goldGained(), gold ? prize->amount : 0) << "credited once";
    EXPECT_EQ(stage.diamondsGained(), gold ? 0 : prize->amount) << "credited once";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LotteryVisit, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

struct WayBack {
    const char* prevPage;
    std::optional<int> book;
    const char* page;
    const char* resource;
};

class LotteryWayBack : public ::testing::TestWithParam<WayBack> {};

TEST_P(LotteryWayBack, GoesBackByItselfThroughTheRoundMaskToWhereTheLearnerCameFrom) {
    const WayBack& c = GetParam();
    LotteryStage stage;
    ASSERT_NE(stage.open(c.prevPage, c.book, 1), nullptr);
    stage.at(kExitAt - kBefore);
    EXPECT_EQ(LotteryStage::nowPage(), "lottery");
    stage.at(kExitAt + kAfter);
    EXPECT_EQ(LotteryStage::nowPage(), c.page);
    EXPECT_TRUE(UIController::me->MaskGO->activeSelf()) << "the round mask";
    stage.at(kGoneAt);
    EXPECT_EQ(stage.built(c.resource), 1);
    EXPECT_FALSE(stage.page);
}

INSTANTIATE_TEST_SUITE_P(PrevPages, LotteryWayBack,
                         ::testing::Values(WayBack{"passcourse", 3, "courselist",
                                                   "PagePrefab_CourseList"},
                                           WayBack{"passcourse", 80, "myword", "PagePrefab_MyWord"},
                                           WayBack{"passcourse", 82, "myword", "PagePrefab_MyWord"},
                                           WayBack{"passcourse", 90, "myword", "PagePrefab_MyWord"},
                                           WayBack{"passcourse", 91, "myword", "PagePrefab_MyWord"},
                                           WayBack{"GAME", 80, "gamemenu", "PagePrefab_GameMenu"}));

class LotteryLeftFirst : public ::testing::TestWithParam<double> {};

TEST_P(LotteryLeftFirst, ALearnerWhoLeavesFirstIsNotTakenElsewhereAfterwards) {
    const double leaveAt = GetParam();
    LotteryStage stage;
    Page_Lottery* page = stage.open("passcourse", 0, 2);
    ASSERT_NE(page, nullptr);
    const auto prize = LotteryRules::PrizeOf(winningKind(*page));
    ASSERT_TRUE(prize);
    stage.at(leaveAt);
    page->closeButtons.front()->click();
    page->closeButtons.front()->click();
    EXPECT_EQ(LotteryStage::nowPage(), Constants::index);
    stage.at(kGoneAt + 1);
    EXPECT_EQ(LotteryStage::nowPage(), Constants::index);
    EXPECT_EQ(stage.built("PagePrefab_Index"), 1);
    EXPECT_EQ(stage.built("PagePrefab_CourseList"), 0);
    EXPECT_FALSE(stage.page);
    // Leaving mid-spin ends the spin with the page; after the credit, it stays credited.
    EXPECT_EQ(stage.goldGained() + stage.diamondsGained(), leaveAt > kCreditAt ? prize->amount : 0);
}

// Mid-spin, and after the credit while the automatic exit is still to come.
INSTANTIATE_TEST_SUITE_P(Moments, LotteryLeftFirst, ::testing::Values(1.0, kCreditAt + kAfter));

}  // namespace
