// Progress rules on a real user.db: book and island records, a finished lesson (first pass,
// replay with fewer stars, a learner's list) and a won battle (best times, a boss opening the
// next island).

#include <gtest/gtest.h>

#include "battle/Page_GameMenu.hpp"
#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "learning/Page_CourseList.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using data_testing::column;
using data_testing::DataFixture;
using data_testing::scalar;

class ProgressTest : public ::testing::Test {
protected:
    // The clock is fixed before the start-up load runs. InitializeVariables has to come before a
    // test body, since progress() looks its mission up with at() and throws if the records are not
    // there.
    ProgressTest() {
        f.app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 0, 0));
        f.db().InitializeVariables();
    }
    int progress(int mission) const { return Page_Mission::missionDict.at(mission).lastDoNum; }
    // Both columns are joined with a bar, so one string compares the whole record. A book without
    // a row gives an empty vector, which differs from a row with empty values.
    std::vector<std::string> bookRow(int id) {
        return column(
            f.userDb(),
            "SELECT course_passed || '|' || course_star FROM EnglishBookRecord WHERE id = ?", {id});
    }
    std::vector<std::string> islandRow(int id) {
        return column(
            f.userDb(),
            "SELECT level_passed || '|' || level_time FROM IslandLevelRecord WHERE id = ?", {id});
    }
    /// Opens a book's course list and plays a course, as the screens do.
    void playCourse(const Data_Level& book, int course) {
        Page_Index::selectedBookLevel = book;
        // This loads course_passed and scores into the statics of Data_Level, which the score
        // update then works on, so it must run before the update. The last argument picks the
        // table: true for books, false for islands.
        f.db().SelectLevelRecord(book.id, book.total_courses, true);
        Data_Level::selected_course = course;
    }

    DataFixture f;
};

TEST_F(ProgressTest, AFirstVisitCreatesTheRecordWithTheFirstCourseOpen) {
    f.db().SelectLevelRecord(2, 10, true);
    // Nothing has been passed yet, but the value is 1: it holds the number of the furthest open
    // course, so a first pass of course 1 makes it 2.
    EXPECT_EQ(Data_Level::course_passed, 1);
    EXPECT_EQ(Data_Level::scores, std::vector<int>(10, 0));
    EXPECT_EQ(bookRow(2), (std::vector<std::string>{"1|0,0,0,0,0,0,0,0,0,0"}));
    // The second visit finds the stored row and must not insert another.
    f.db().SelectLevelRecord(2, 10, true);
    EXPECT_EQ(scalar(f.userDb(), "SELECT count(*) FROM EnglishBookRecord"), 1);
}

TEST_F(ProgressTest, AShortListLoadsWithZerosAndALongOneIsCut) {
    // Eight entries are stored. Asking for ten courses pads the list with two zeros, and asking
    // for four keeps the first four.
    data_testing::exec(f.userDb(),
                       "INSERT INTO EnglishBookRecord VALUES (3, 9, '3,2,1,3,3,2,1,1')");
    f.db().SelectLevelRecord(3, 10, true);
    EXPECT_EQ(Data_Level::course_passed, 9);
    EXPECT_EQ(Data_Level::scores, (std::vector<int>{3, 2, 1, 3, 3, 2, 1, 1, 0, 0}));
    f.db().SelectLevelRecord(3, 4, true);
    EXPECT_EQ(Data_Level::scores, (std::vector<int>{3, 2, 1, 3}));
}

TEST_F(ProgressTest, AnEntryThatIsNoNumberEndsTheList) {
    data_testing::exec(f.userDb(), "INSERT INTO EnglishBookRecord VALUES (4, 5, '3,2,x,3')");
    f.db().SelectLevelRecord(4, 5, true);
    EXPECT_EQ(Data_Level::course_passed, 5);
    // Reading stops at the x: the 3 behind it is dropped, not moved up, and the rest is filled
    // with zeros. The row itself is neither replaced nor doubled, and course_passed is still taken
    // from it.
    EXPECT_EQ(Data_Level::scores, (std::vector<int>{3, 2, 0, 0, 0}));
    EXPECT_TRUE(f.app.loggedError("is no number"));
    EXPECT_EQ(scalar(f.userDb(), "SELECT count(*) FROM EnglishBookRecord"), 1);
}

TEST_F(ProgressTest, AFirstPassOpensTheNextCourseAndStoresTheStars) {
    const Data_Level book(5, "國小", 65);
    playCourse(book, 1);
    book.UpdateBookLevelScore(2);

    EXPECT_EQ(Data_Level::course_passed, 2);
    // After a first pass this points to the course just opened, 2. After a replay it is the course
    // that was played.
    EXPECT_EQ(Page_CourseList::last_passed_course, 2);
    EXPECT_TRUE(Page_CourseList::is_new_passed);
    EXPECT_EQ(progress(Constants::Mission_Acc_FinishCourse), 1);
    EXPECT_EQ(progress(Constants::Mission_Daily_FinishNewCourse), 1);
    EXPECT_EQ(progress(Constants::Mission_Daily_FinishOldCourse), 0);
    EXPECT_EQ(GameManager::totalFinishCourse, 1);
    EXPECT_EQ(column(f.userDb(), "SELECT value FROM User WHERE key = 'totalFinishCourse'"),
              (std::vector<std::string>{"1"}));
    const auto row = bookRow(5);
    ASSERT_EQ(row.size(), 1u);
    // Only the first eight characters are compared: course 2 open, two stars for course 1, and the
    // first zeros of a list of 65 entries.
    EXPECT_EQ(row[0].substr(0, 8), "2|2,0,0,");
}

TEST_F(ProgressTest, AReplayWithFewerStarsChangesNoRecord) {
    const Data_Level book(5, "國小", 65);
    playCourse(book, 1);
    book.UpdateBookLevelScore(2);
    const auto stored = bookRow(5);

    // The book is opened again so that the statics hold the stored record, as they would when a
    // learner comes back.
    playCourse(book, 1);
    book.UpdateBookLevelScore(1);
    EXPECT_EQ(bookRow(5), stored);
    EXPECT_EQ(Page_CourseList::last_passed_course, 1);
    EXPECT_FALSE(Page_CourseList::is_new_passed);
    EXPECT_EQ(progress(Constants::Mission_Daily_FinishOldCourse), 1);
    // The accumulated mission and the total count every finished lesson, new or old, so both stand
    // at 2 although the record did not change.
    EXPECT_EQ(progress(Constants::Mission_Acc_FinishCourse), 2);
    EXPECT_EQ(GameManager::totalFinishCourse, 2);

    // More stars than before are stored, with the unlocked course left as it is.
    playCourse(book, 1);
    book.UpdateBookLevelScore(3);
    EXPECT_EQ(bookRow(5)[0].substr(0, 8), "2|3,0,0,");
}

TEST_F(ProgressTest, ALearnersListCountsTheLessonButKeepsNoRecord) {
    const Data_Level wrong(Constants::Book_Wrong, "常錯字", 1);
    // playCourse is not used here, because its SelectLevelRecord call would create the very row
    // that must be absent at the end.
    Page_Index::selectedBookLevel = wrong;
    // An arbitrary 7 that no step of this test would produce, so finding it afterwards shows that
    // the field was left alone.
    Page_CourseList::last_passed_course = 7;
    wrong.UpdateBookLevelScore(3);
    EXPECT_EQ(progress(Constants::Mission_Acc_FinishCourse), 1);
    EXPECT_EQ(progress(Constants::Mission_Daily_FinishOldCourse), 1);
    EXPECT_EQ(progress(Constants::Mission_Daily_FinishNewCourse), 0);
    EXPECT_EQ(scalar(f.userDb(), "SELECT count(*) FROM EnglishBookRecord"), 0);
    EXPECT_EQ(Page_CourseList::last_passed_course, 7);
}

TEST_F(ProgressTest, BestTimesOnlyImprove) {
    const Data_Level island(2, "3.凜冬極地", 10);
    f.db().SelectLevelRecord(2, 10, false);
    Data_Level::selected_course = 1;
    // A stored 0 means no time yet. The 120 is saved, and the result is still false because there
    // was no earlier time to beat.
    EXPECT_FALSE(island.UpdateIslandLevelScore(120));  // a first time is no record beaten
    EXPECT_EQ(islandRow(2), (std::vector<std::string>{"2|120,0,0,0,0,0,0,0,0,0"}));
    EXPECT_EQ(Page_GameMenu::last_passed_course, 2);
    EXPECT_TRUE(Page_GameMenu::is_new_passed);

    // 95 is below 120, so it is stored and reported as a record. Level 2 is already open, so this
    // run counts as a replay and last_passed_course is the level played.
    EXPECT_TRUE(island.UpdateIslandLevelScore(95));
    EXPECT_EQ(islandRow(2), (std::vector<std::string>{"2|95,0,0,0,0,0,0,0,0,0"}));
    EXPECT_EQ(Page_GameMenu::last_passed_course, 1);
    EXPECT_FALSE(Page_GameMenu::is_new_passed);

    // 100 is slower than the stored 95: neither the list in memory nor the row changes.
    EXPECT_FALSE(island.UpdateIslandLevelScore(100));
    EXPECT_EQ(Data_Level::scores[0], 95);
    EXPECT_EQ(islandRow(2), (std::vector<std::string>{"2|95,0,0,0,0,0,0,0,0,0"}));
}

TEST_F(ProgressTest, ABossPassOpensAndSelectsTheNextIsland) {
    Page_Index::islandLevels = {Data_Level(0, "1.無盡荒漠", 7), Data_Level(1, "2.森之屋", 10),
                                Data_Level(2, "3.凜冬極地", 10)};
    Page_Index::StartIsland(0);
    // A copy is taken because passing the boss makes selectedIslandLevel hold the next island
    // while the update is still running on this one.
    const Data_Level island = *Page_Index::selectedIslandLevel;
    // Level 7 of 7 is open and has no time yet, so the next win is the first pass of the boss.
    data_testing::exec(f.userDb(),
                       "INSERT INTO IslandLevelRecord VALUES (0, 7, '50,50,50,50,50,50,0')");
    f.db().SelectLevelRecord(0, 7, false);
    Data_Level::selected_course = 7;

    EXPECT_FALSE(island.UpdateIslandLevelScore(200));
    // One more than the seven levels: this is how the record tells a beaten boss from one that is
    // merely open.
    EXPECT_EQ(Data_Level::course_passed, 8);
    EXPECT_TRUE(Page_GameMenu::is_new_passed_boss);
    // It is 1 and not 8, in step with the next island having become the selected one.
    EXPECT_EQ(Page_GameMenu::last_passed_course, 1);
    EXPECT_EQ(GameManager::openedIslandIndex, 1);
    EXPECT_EQ(column(f.userDb(), "SELECT value FROM User WHERE key = 'openedIslandIndex'"),
              (std::vector<std::string>{"1"}));
    EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 1);
    ASSERT_TRUE(Page_Index::selectedIslandLevel.has_value());
    EXPECT_EQ(Page_Index::selectedIslandLevel->name, "2.森之屋");
    EXPECT_EQ(column(f.userDb(), "SELECT value FROM User WHERE key = 'selectedIslandIndex'"),
              (std::vector<std::string>{"1"}));
    // The time still goes to the row of island 0, although island 1 is selected by now.
    EXPECT_EQ(islandRow(0), (std::vector<std::string>{"8|50,50,50,50,50,50,200"}));
}

TEST_F(ProgressTest, ReplayingABossLevelOpensNothing) {
    Page_Index::islandLevels = {Data_Level(0, "1.無盡荒漠", 7), Data_Level(1, "2.森之屋", 10)};
    Page_Index::StartIsland(0);
    // The 8 says that the boss was beaten before. The faster time of 80 below beats the stored 90
    // and yet opens no island.
    data_testing::exec(f.userDb(),
                       "INSERT INTO IslandLevelRecord VALUES (0, 8, '50,50,50,50,50,50,90')");
    f.db().SelectLevelRecord(0, 7, false);
    Data_Level::selected_course = 7;
    Page_Index::selectedIslandLevel->UpdateIslandLevelScore(80);
    EXPECT_FALSE(Page_GameMenu::is_new_passed_boss);
    EXPECT_EQ(GameManager::openedIslandIndex, 0);
    EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 0);
}

TEST_F(ProgressTest, StartIslandIgnoresAnIndexOutsideTheList) {
    Page_Index::islandLevels = {Data_Level(0, "1.無盡荒漠", 7), Data_Level(1, "2.森之屋", 10)};
    // With two islands the valid indexes are 0 and 1, so 2 is the first one past the end. Neither
    // call may select an island or write the stored index.
    Page_Index::StartIsland(2);
    Page_Index::StartIsland(-1);
    EXPECT_FALSE(Page_Index::selectedIslandLevel.has_value());
    EXPECT_EQ(scalar(f.userDb(), "SELECT count(*) FROM User WHERE key = 'selectedIslandIndex'"), 0);
}

}  // namespace
