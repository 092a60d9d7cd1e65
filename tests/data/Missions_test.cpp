// Missions: the start-up fill of the records, the daily caps, the days counted in total and in a
// row (across a gap and across month and year ends), collected missions, and the badge count.

#include <gtest/gtest.h>

#include "data/Constants.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "rewards/Page_Mission.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using data_testing::column;
using data_testing::DataFixture;
using data_testing::scalar;
using engine::DateTime;

// The date text a fresh record holds in all three of its date columns. Inserting it by hand
// therefore makes a row look like a mission that nobody has touched.
constexpr const char* never = ObjectInSceenInfo::StartingDateTimeStr;

class MissionsTest : public ::testing::Test {
protected:
    // The clock is set in the body because the member f has to be built first. A fixed Monday at
    // 10:00 keeps the day rules independent of the real date.
    MissionsTest() { f.app.setLocalTime(DateTime(2024, 3, 4, 10, 0, 0)); }

    /// Clears the records in memory and loads them from user.db as the start-up does.
    void load() {
        // The records are static and outlive the fixture, so without this a second load() in one
        // test could be answered from memory instead of from the table.
        Page_Mission::missionDict.clear();
        f.db().InitializeVariables();
    }
    void setDay(int year, int month, int day, int hour = 10) {
        f.app.setLocalTime(DateTime(year, month, day, hour, 0, 0));
    }
    // at() throws for an id without a record, so a missing mission fails the test, where
    // operator[] would quietly create one.
    Data_Mission& mission(int id) { return Page_Mission::missionDict.at(id); }
    long long rows() { return scalar(f.userDb(), "SELECT count(*) FROM MissionRecord"); }
    // The values go in by position: id, get_date, last_do_date, last_do_num, last_acc_date,
    // last_acc_num. The date given here fills last_do_date alone; the other two stay at the
    // starting date.
    void insertRow(int id, const std::string& date, int doNum = 0, int accNum = 0) {
        data_testing::exec(f.userDb(), "INSERT INTO MissionRecord VALUES (?, ?, ?, ?, ?, ?)",
                           {id, never, date, doNum, never, accNum});
    }

    DataFixture f;
};

TEST_F(MissionsTest, AnEmptyTableGainsTwelveFreshRows) {
    load();
    ASSERT_EQ(Page_Mission::missionDict.size(), 12u);
    EXPECT_EQ(rows(), 12);
    // DISTINCT folds the twelve rows into one line only if all of them are equal, so one expected
    // string checks every row: three starting dates followed by the two zero counts.
    EXPECT_EQ(column(f.userDb(),
                     "SELECT DISTINCT get_date || last_do_date || last_acc_date || "
                     "last_do_num || last_acc_num FROM MissionRecord"),
              (std::vector<std::string>{std::string(never) + never + never + "00"}));
    EXPECT_EQ(mission(5).lastDoDate, ObjectInSceenInfo::StartingDateTime);
}

TEST_F(MissionsTest, OnlyTheMissingMissionsAreAddedAndRowsNeverMultiply) {
    // Ids 0 to 10 are stored, which leaves 11 as the one mission to add.
    for (int id = 0; id <= 10; ++id) {
        insertRow(id, "2024-03-01 08:00:00", 1);
    }
    load();
    EXPECT_EQ(rows(), 12);
    // The stored count of 1 survives the fill, while the added mission starts at 0.
    EXPECT_EQ(mission(3).lastDoNum, 1);
    EXPECT_EQ(mission(11).lastDoNum, 0);
    // Two more loads find all twelve ids in the table and must insert nothing.
    load();
    load();
    EXPECT_EQ(rows(), 12);
}

TEST_F(MissionsTest, ARowWithABadDateIsSkippedWithoutADuplicateRow) {
    for (int id = 0; id < 12; ++id) {
        // The bad row carries the count 7 like the others, so the 0 expected for mission 4 below
        // shows that no part of that row was used.
        insertRow(id, id == 4 ? "yesterday" : "2024-03-01 08:00:00", 7);
    }
    load();
    // The unreadable row still occupies its id, so the fresh record for mission 4 lives in memory
    // and no thirteenth row is inserted.
    EXPECT_EQ(rows(), 12);
    ASSERT_EQ(Page_Mission::missionDict.size(), 12u);
    EXPECT_EQ(mission(4).lastDoNum, 0);  // a fresh record in its place
    EXPECT_EQ(mission(5).lastDoNum, 7);  // the rows after it still load
    EXPECT_TRUE(f.app.loggedError("skipped a MissionRecord row"));
    // The next store mends the row.
    Page_Mission::AddMissionValue(Constants::Mission_Daily_Defeats, 3);
    EXPECT_EQ(column(f.userDb(),
                     "SELECT last_do_num || ' ' || last_do_date FROM MissionRecord WHERE id = 4"),
              (std::vector<std::string>{"3 2024-03-04 10:00:00"}));
}

TEST_F(MissionsTest, ARepeatedIdKeepsTheFirstRow) {
    // The table is rebuilt with a plain id column, without a key or unique rule, so that it can
    // hold the same id twice.
    data_testing::exec(f.userDb(),
                       "DROP TABLE MissionRecord; CREATE TABLE MissionRecord (id INTEGER, get_date "
                       "TEXT, last_do_date TEXT, last_do_num INTEGER, last_acc_date TEXT, "
                       "last_acc_num INTEGER)");
    insertRow(2, "2024-03-01 08:00:00", 1);
    insertRow(2, "2024-03-02 08:00:00", 2);
    load();
    EXPECT_EQ(mission(2).lastDoNum, 1);
    EXPECT_EQ(rows(), 13);  // 11 added, none for the repeated id
    load();
    EXPECT_EQ(rows(), 13);
}

TEST_F(MissionsTest, AnIdOutsideTheMissionsIsIgnored) {
    for (int id = 0; id <= 10; ++id) {
        insertRow(id, never);
    }
    // With ids 0 to 10 and 12 the table already has twelve rows, yet mission 11 is missing. A fill
    // that went by the number of rows would add nothing; going by id it adds one, which gives 13.
    insertRow(12, never);
    load();
    EXPECT_EQ(Page_Mission::missionDict.count(11), 1u);
    EXPECT_EQ(Page_Mission::missionDict.count(12), 0u);
    EXPECT_EQ(rows(), 13);
}

TEST_F(MissionsTest, ADailyCountIsCappedAtItsTargetAndThenTakesNoMore) {
    load();
    Page_Mission::AddMissionValue(Constants::Mission_Daily_Defeats, 25);
    // 25 and 10 make 35, but the target is 30, so the count stops there and the mission becomes
    // collectable.
    Page_Mission::AddMissionValue(Constants::Mission_Daily_Defeats, 10);
    EXPECT_EQ(mission(4).lastDoNum, 30);
    EXPECT_EQ(mission(4).GetStatus(), Constants::Status_Get);
    // Five lessons against a target of 3: the fourth and fifth change nothing.
    for (int lesson = 0; lesson < 5; ++lesson) {
        Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishNewCourse, 1);
    }
    EXPECT_EQ(mission(2).lastDoNum, 3);
    EXPECT_EQ(mission(2).GetStatus(), Constants::Status_Get);
    // The capped count is what reaches the database, not just the record in memory.
    EXPECT_EQ(scalar(f.userDb(), "SELECT last_do_num FROM MissionRecord WHERE id = 4"), 30);
}

TEST_F(MissionsTest, ADailyCountStartsAgainOnANewDay) {
    load();
    Page_Mission::AddMissionValue(Constants::Mission_Daily_UseTime, 20);
    setDay(2024, 3, 5);
    // The first credit of a new day replaces the old count: 1 is expected, not 21.
    Page_Mission::AddMissionValue(Constants::Mission_Daily_UseTime, 1);
    EXPECT_EQ(mission(6).lastDoNum, 1);
    EXPECT_EQ(mission(6).GetStatus(), Constants::Status_Lock);
}

TEST_F(MissionsTest, AReachedDailyTargetStaysCollectableOnLaterDays) {
    load();
    Page_Mission::AddMissionValue(Constants::Mission_Daily_ADs, 2);
    // No progress is added on the later day. A count goes back when new progress arrives, not
    // because the date has moved on, so the reward from five days ago is still there.
    setDay(2024, 3, 9);
    EXPECT_EQ(mission(1).GetStatus(), Constants::Status_Get);
}

TEST_F(MissionsTest, ThresholdsAreMetWhenReachedOrPassed) {
    insertRow(4, "2024-03-01 08:00:00", 35);  // a stored count above the target
    data_testing::exec(f.userDb(), "INSERT INTO MissionRecord VALUES (8, ?, ?, 0, ?, 6)",
                       {never, never, never});  // more days than needed
    load();
    EXPECT_EQ(mission(4).GetStatus(), Constants::Status_Get);
    EXPECT_EQ(mission(8).GetStatus(), Constants::Status_Get);
    // One credit past the daily amount of a multi-day mission counts the day.
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Correct, 45);
    EXPECT_EQ(mission(10).lastAccNum, 1);
    // Once the day is counted, the daily count returns to 0 and the surplus of the credit is not
    // kept.
    EXPECT_EQ(mission(10).lastDoNum, 0);
}

TEST_F(MissionsTest, AccumulatedDaysCountOnePerDayAnyDaysApart) {
    load();
    const int days[] = {4, 6, 20};
    for (const int day : days) {
        setDay(2024, 3, day);
        // Four lessons are enough for the day to count, and it still counts just once: days 4, 6
        // and 20 give 3. The gaps between them do no harm to this kind of mission.
        for (int lesson = 0; lesson < 4; ++lesson) {
            Page_Mission::AddMissionValue(Constants::Mission_Acc_FinishCourse, 1);
        }
    }
    EXPECT_EQ(mission(7).lastAccNum, 3);
    EXPECT_EQ(mission(7).GetStatus(), Constants::Status_Get);
}

TEST_F(MissionsTest, ADayThatFallsShortOfTheDailyAmountIsNotCarriedOver) {
    load();
    Page_Mission::AddMissionValue(Constants::Mission_Acc_FinishCourse, 2);
    setDay(2024, 3, 5);
    // Two lessons and one lesson would make three if they were added up across midnight. The count
    // begins again at 1 instead, and neither day is counted.
    Page_Mission::AddMissionValue(Constants::Mission_Acc_FinishCourse, 1);
    EXPECT_EQ(mission(7).lastDoNum, 1);
    EXPECT_EQ(mission(7).lastAccNum, 0);
}

TEST_F(MissionsTest, AGapBreaksTheStreak) {
    load();
    setDay(2024, 3, 4);  // Monday
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    setDay(2024, 3, 6);  // Wednesday, nothing on Tuesday
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    // The streak falls to 1 and not to 0, because Wednesday itself is the first day of a new one.
    EXPECT_EQ(mission(11).lastAccNum, 1);
}

struct Streak {
    const char* name;
    DateTime firstDay;
};

// GoogleTest finds this overload by argument lookup and prints the name when a case fails, instead
// of the raw bytes of the struct.
void PrintTo(const Streak& s, std::ostream* out) {
    *out << s.name;
}

class StreakAcross : public MissionsTest, public ::testing::WithParamInterface<Streak> {};

TEST_P(StreakAcross, FiveDaysInARowCountFive) {
    load();
    for (int d = 0; d < 5; ++d) {
        // addDays moves along the real calendar, so the five days cross the boundary of the case:
        // 27, 28 and 29 February, then 1 and 2 March for the leap year.
        f.app.setLocalTime(GetParam().firstDay.addDays(d));
        Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
        Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);  // a second launch that day
    }
    // Ten credits were given, two a day, and the streak counts days, so it is 5.
    EXPECT_EQ(mission(11).lastAccNum, 5);
    EXPECT_EQ(mission(11).GetStatus(), Constants::Status_Get);
}

// The start times also put the credits at the last minute, the first minute and the middle of a
// day. The lambda turns each name into the test's suffix, which may hold no spaces or signs.
INSTANTIATE_TEST_SUITE_P(Calendar, StreakAcross,
                         ::testing::Values(Streak{"MonthEnd", DateTime(2024, 4, 28, 23, 59, 0)},
                                           Streak{"YearEnd", DateTime(2023, 12, 29, 0, 0, 0)},
                                           Streak{"LeapDay", DateTime(2024, 2, 27, 12, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionsTest, AStreakBrokenOverAMonthEndStartsAgain) {
    load();
    setDay(2024, 1, 30);
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    setDay(2024, 1, 31);
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    // 1 February is left out. The streak stood at 2 on 31 January, and the step from day 31 to day
    // 2 must be read as a gap of two days across the month end.
    setDay(2024, 2, 2);
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Use, 1);
    EXPECT_EQ(mission(11).lastAccNum, 1);
}

TEST_F(MissionsTest, ACollectedMissionIsDoneTodayAndTakesNoProgress) {
    load();
    Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishGame, 3);
    // Setting getDate to today is what marks the mission as collected.
    mission(5).getDate = engine::LocalClock::now();
    EXPECT_EQ(mission(5).GetStatus(), Constants::Status_Done);
    // The count is lowered by hand, because at its cap it would stay the same whether or not the
    // next credit was accepted.
    mission(5).lastDoNum = 0;
    Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishGame, 1);
    EXPECT_EQ(mission(5).lastDoNum, 0);
    setDay(2024, 3, 5);
    // A day later the mission is open again, but its count of 0 is below the target, so it is
    // locked rather than collectable.
    EXPECT_EQ(mission(5).GetStatus(), Constants::Status_Lock);
}

TEST_F(MissionsTest, TheDailyGiftTakesNoProgressAndIsCollectableOnceADay) {
    load();
    Page_Mission::AddMissionValue(Constants::Mission_Daily_Gift, 5);
    EXPECT_EQ(mission(0).lastDoNum, 0);
    EXPECT_EQ(mission(0).GetStatus(), Constants::Status_Get);
    mission(0).getDate = engine::LocalClock::now();
    EXPECT_EQ(mission(0).GetStatus(), Constants::Status_Done);
    // Midnight is just 14 hours after the gift was taken; the calendar day decides, not a span of
    // 24 hours.
    setDay(2024, 3, 5, 0);
    EXPECT_EQ(mission(0).GetStatus(), Constants::Status_Get);
}

TEST_F(MissionsTest, TheBadgeCountsCollectableMissionsOnly) {
    load();
    EXPECT_EQ(Page_Mission::NumOfReward(), 1);  // the daily gift
    Page_Mission::AddMissionValue(Constants::Mission_Daily_ADs, 2);
    // Two ads reach their target and one game does not, so the badge shows the gift and the ads.
    Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishGame, 1);
    EXPECT_EQ(Page_Mission::NumOfReward(), 2);
    for (auto& [id, record] : Page_Mission::missionDict) {
        record.getDate = engine::LocalClock::now();
    }
    EXPECT_EQ(Page_Mission::NumOfReward(), 0);
}

TEST_F(MissionsTest, ProgressOfZeroWritesNothing) {
    load();
    // The stored date is compared before and after, because a write with the unchanged count 0
    // would still show up as a new last_do_date.
    const auto before = column(f.userDb(), "SELECT last_do_date FROM MissionRecord WHERE id = 6");
    Page_Mission::AddMissionValue(Constants::Mission_Daily_UseTime, 0);
    EXPECT_EQ(column(f.userDb(), "SELECT last_do_date FROM MissionRecord WHERE id = 6"), before);
    EXPECT_EQ(mission(6).lastDoDate, ObjectInSceenInfo::StartingDateTime);
}

}  // namespace
