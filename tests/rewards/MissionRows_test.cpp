// The rows of the missions page as the page shows them: each mission's text and look in every
// status, a daily count left from an earlier day, and the streak of days in a row.

#include <gtest/gtest.h>

#include <string>

#include "data/Constants.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "tests/rewards/MissionFixture.hpp"

namespace {

using mission_testing::kToday;
using mission_testing::MissionScreen;
using mission_testing::never;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// The four appearances a row can take; expectLook() holds the parts that belong to each.
enum class Look { AdToWatch, InProgress, Collectable, Done };

const char* lookName(Look look) {
    switch (look) {
        case Look::AdToWatch:
            return "ad to watch";
        case Look::InProgress:
            return "in progress";
        case Look::Collectable:
            return "collectable";
        case Look::Done:
            return "done";
    }
    return "";
}

/// Checks every part of the look table on the row.
void expectLook(const Item_Mission& row, Look look, const std::string& name) {
    // Adds the case and the look to any failure below, since many cases pass through the same
    // checks.
    SCOPED_TRACE(name + ", " + lookName(look));
    // A row is lit when the player can act on it now, by watching an ad or by collecting. The lit
    // rows share one colour scheme; the other two looks differ from each other mainly in their
    // text colours.
    const bool lit = look == Look::AdToWatch || look == Look::Collectable;
    const bool done = look == Look::Done;
    EXPECT_EQ(row.LockGO->activeSelf(), look == Look::InProgress);
    EXPECT_EQ(row.PlayButton->object().activeSelf(), look == Look::AdToWatch);
    EXPECT_EQ(row.GetButton->object().activeSelf(), look == Look::Collectable);
    EXPECT_EQ(row.DoneGO->activeSelf(), done);
    // Only a collected row is faded; a locked one keeps full opacity.
    for (const auto& group : row.CG) {
        EXPECT_FLOAT_EQ(group->alpha, done ? Item_Mission::DoneAlpha : 1.0f);
    }
    // The expected colours come from the row's own palette, so the test checks which entry is used
    // and not its value.
    const engine::Color c0 = row.color[0], c1 = row.color[1], c3 = row.color[3];
    // The icon and its background swap colours: lit gives a white background with a c3 icon,
    // otherwise a c3 background with a white icon.
    EXPECT_EQ(row.iconBG->color(), lit ? kWhite : c3);
    EXPECT_EQ(row.iconImg->color(), lit ? c3 : kWhite);
    // White when lit, c3 when collected and black while in progress. The reward texts follow the
    // same pattern but use c0 or c1 in place of black.
    EXPECT_EQ(row.descriptionText->color(), lit ? kWhite : done ? c3 : kBlack);
    EXPECT_EQ(row.Text_Gold->color(), lit ? kWhite : done ? c3 : c0);
    EXPECT_EQ(row.Text_Diamond->color(), lit ? kWhite : done ? c3 : c1);
    EXPECT_EQ(row.Text_Special->color(), lit ? kWhite : done ? c3 : c1);
    for (const auto& bg : row.bgGOs) {
        EXPECT_EQ(bg->activeSelf(), !lit);
    }
    // Each picture pair holds the normal image at 0 and the collected one at 1.
    EXPECT_EQ(row.goldImage->picture, row.goldSP[done ? 1 : 0]);
    EXPECT_EQ(row.diamondImage->picture, row.diamondSP[done ? 1 : 0]);
}

// One record to set up and what the row should show for it. Daily missions are driven by
// todayCount and missions over several days by daysReached.
struct RowCase {
    const char* name;
    int id;
    bool collectedToday;
    int todayCount;  // counted today
    int daysReached;
    const char* text;
    Look look;
};

TEST(MissionRows, ShowTheTextAndLookOfEveryMissionInEachStatus) {
    // Collected cases have zero counts but expect a full text such as 3/3, since a collected row
    // shows its target. For missions over several days the text counts days: "lesson days" has 2
    // lessons today and 1 day reached, and reads 1/3.
    const RowCase cases[] = {
        {"no ad watched", 1, false, 0, 0, "看2個廣告(0/2)", Look::AdToWatch},
        {"one ad watched", 1, false, 1, 0, "看2個廣告(1/2)", Look::AdToWatch},
        {"both ads watched", 1, false, 2, 0, "看2個廣告(2/2)", Look::Collectable},
        {"ad reward collected", 1, true, 0, 0, "看2個廣告(2/2)", Look::Done},
        {"a new course", 2, false, 1, 0, "學習新課(1/3)", Look::InProgress},
        {"old courses done", 3, false, 3, 0, "複習舊課(3/3)", Look::Collectable},
        {"monsters", 4, false, 29, 0, "波奇(29/30)", Look::InProgress},
        {"fortresses collected", 5, true, 0, 0, "摧毀堡壘(3/3)", Look::Done},
        {"minutes", 6, false, 12, 0, "使用30分鐘(12/30)", Look::InProgress},
        {"lesson days", 7, false, 2, 1, "累計3天每天完成3課(1/3)", Look::InProgress},
        {"minute days reached", 8, false, 0, 5, "累計5天每天使用30分鐘(5/5)", Look::Collectable},
        {"hero days collected", 9, true, 0, 0, "連續3天每天生產30個英雄(3/3)", Look::Done},
        {"answer days", 10, false, 17, 2, "連續4天每天答對40題(2/4)", Look::InProgress},
        {"use days", 11, false, 0, 0, "連續5天使用(0/5)", Look::InProgress},
        {"use days reached", 11, false, 0, 5, "連續5天使用(5/5)", Look::Collectable},
    };
    MissionScreen screen;
    screen.open();
    for (const auto& c : cases) {
        const engine::DateTime yesterday = kToday.addDays(-1);
        // With days reached, the last counted day is yesterday, so a streak is still unbroken
        // today; with none it is never. A collection today is stored as the date without its hour,
        // as a real claim stores it.
        screen.setRecord(c.id, c.collectedToday ? kToday.date() : never(), kToday, c.todayCount,
                         c.daysReached > 0 ? yesterday : never(), c.daysReached);
        Item_Mission& row = MissionScreen::row(c.id);
        // The page was opened before the loop and setRecord() does not redraw, so the row is
        // initialised again to pick up the new record.
        row.Init(c.id);
        EXPECT_EQ(row.descriptionText->text(), c.text) << c.name;
        expectLook(row, c.look, c.name);
    }
}

TEST(MissionRows, EveryRowShowsItsMissionInIdOrderWhenThePageOpens) {
    MissionScreen screen;
    Page_Mission& page = screen.open();
    // Stops here on a wrong number of rows, before the loops below index into them.
    ASSERT_EQ(page.item_Missions.size(), static_cast<size_t>(Constants::Total_Missions));
    for (int id = 0; id < Constants::Total_Missions; ++id) {
        // This order is what lets row(id) use the id as an index.
        EXPECT_EQ(MissionScreen::row(id).id, id);
    }
    // A first launch: the gift waits, the ads wait to be watched, the rest are locked.
    expectLook(MissionScreen::row(0), Look::Collectable, "daily gift");
    expectLook(MissionScreen::row(1), Look::AdToWatch, "ads");
    for (int id = 2; id < Constants::Total_Missions; ++id) {
        expectLook(MissionScreen::row(id), Look::InProgress, "mission " + std::to_string(id));
    }
    EXPECT_EQ(MissionScreen::row(4).descriptionText->text(), "波奇(0/30)");
}

// Sets up records from earlier days and opens the page afterwards, so the rows are drawn once from
// records already out of date.
TEST(MissionRows, ADailyCountFromAnEarlierDayShowsAsNoneToday) {
    MissionScreen screen;
    const engine::DateTime yesterday = kToday.addDays(-1);
    // 2 of 3 lessons yesterday must read 0/3 today: an unfinished count is dropped when the day
    // changes.
    screen.setRecord(2, never(), yesterday, 2, never(), 0);
    // The same holds after a longer gap and one short of the target: 29 of 30 from a week ago
    // reads 0/30.
    screen.setRecord(6, never(), kToday.addDays(-7), 29, never(), 0);
    // A target reached yesterday and not collected is still there to collect.
    screen.setRecord(3, never(), yesterday, 3, never(), 0);
    screen.open();
    EXPECT_EQ(MissionScreen::row(2).descriptionText->text(), "學習新課(0/3)");
    EXPECT_EQ(MissionScreen::row(6).descriptionText->text(), "使用30分鐘(0/30)");
    EXPECT_EQ(MissionScreen::row(3).descriptionText->text(), "複習舊課(3/3)");
    expectLook(MissionScreen::row(3), Look::Collectable, "old courses from yesterday");
}

TEST(MissionRows, UseOnTwoDaysInARowReadsTwoOfFiveDays) {
    MissionScreen screen;
    const engine::DateTime firstDay = kToday.addDays(-1);
    // The clock goes back a day first, so that the two days are played in their natural order on
    // fresh records.
    screen.moveToDay(firstDay);
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    screen.moveToDay(kToday);
    // Two launches today count one day.
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    // Yesterday brings the streak to 1 and the first use today to 2. This second use finds today
    // already counted and leaves it at 2, hence 2/5 below.
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    screen.open();
    EXPECT_EQ(MissionScreen::row(11).descriptionText->text(), "連續5天使用(2/5)");
    // The streak has to be stored as well as shown, or it would be lost at the next start.
    EXPECT_EQ(screen.stored(11, "last_acc_num"), "2");
}

}  // namespace
