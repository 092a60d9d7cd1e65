/*
 * Applies a finished lesson or a won battle to the shared course statics, to the markers the pages
 * read, and to the database. Both update methods compare selected_course with course_passed to
 * tell a first pass from a replay, then keep the score only if it beats the stored one. They can
 * be const because the progress they change is static, so the record loaded last must be the one
 * of this object when they are called.
 */
#include "data/Data_Level.hpp"

#include <string>

#include "battle/Page_GameMenu.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "learning/Page_CourseList.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"

namespace {

// The stored score of the selected course, or none when it lies outside the record.
int* selectedScore() {
    // Courses count from 1 and the vector from 0: course 3 is scores[2]. The pointer returned
    // holds only until scores is resized or replaced.
    const int i = Data_Level::selected_course - 1;
    if (i < 0 || i >= static_cast<int>(Data_Level::scores.size())) {
        return nullptr;
    }
    return &Data_Level::scores[static_cast<size_t>(i)];
}

void storeRecord(int id, bool isBook) {
    // Without a database the progress changes in memory only.
    if (DataBaseScript::me) {
        DataBaseScript::me->UpdateLevelRecord(id, isBook);
    }
}

void saveUserValue(const char* key, int value) {
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(key, std::to_string(value));
    }
}

}  // namespace

Data_Level::Data_Level(int id_, std::string name_, int total_courses_)
    : id(id_), name(std::move(name_)), total_courses(total_courses_) {}

void Data_Level::UpdateBookLevelScore(int newscore) const {
    Page_Mission::AddMissionValue(Constants::Mission_Acc_FinishCourse, 1);
    ++GameManager::totalFinishCourse;
    saveUserValue(Constants::User_totalFinishCourse, GameManager::totalFinishCourse);
    if (Constants::IsSpecialBook(id)) {
        // The learner's lists keep no course record.
        Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishOldCourse, 1);
        return;
    }
    // With course_passed at 4, finishing course 4 unlocks 5, while repeating course 2 leaves it at
    // 4 and counts as an old course.
    if (selected_course == course_passed) {
        course_passed = selected_course + 1;
        Page_CourseList::last_passed_course = course_passed;
        Page_CourseList::is_new_passed = true;
        Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishNewCourse, 1);
    } else {
        Page_CourseList::last_passed_course = selected_course;
        Page_CourseList::is_new_passed = false;
        Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishOldCourse, 1);
    }
    // A raised course_passed reaches the database with the stars: the first pass of the highest
    // unlocked course always has more stars than its stored 0.
    if (int* stars = selectedScore(); stars != nullptr && newscore > *stars) {
        *stars = newscore;
        storeRecord(id, true);
    }
}

bool Data_Level::UpdateIslandLevelScore(int newscore) const {
    // Must be taken before course_passed is raised, since the comparison would fail afterwards and
    // the result is needed down to the boss check.
    const bool newlyPassed = selected_course == course_passed;
    if (newlyPassed) {
        course_passed = selected_course + 1;
    }
    Page_GameMenu::last_passed_course = newlyPassed ? course_passed : selected_course;
    Page_GameMenu::is_new_passed = newlyPassed;

    bool beatBest = false;
    // A lower time is better and 0 means none yet. With 40 stored, 35 is kept and returns true;
    // with 0 stored, 35 is kept but returns false, as there was no best to beat.
    if (int* best = selectedScore(); best != nullptr && (*best == 0 || newscore < *best)) {
        // Reads the old best, so it has to come before the overwrite.
        beatBest = *best > 0;
        *best = newscore;
        storeRecord(id, false);
    }

    if (newlyPassed && selected_course == total_courses) {
        // The boss level: the next island opens and becomes the selected one.
        Page_GameMenu::is_new_passed_boss = true;
        // Replaces the total_courses + 1 set above: the marker now stands for the first level of
        // the island opened below.
        Page_GameMenu::last_passed_course = 1;
        GameManager::openedIslandIndex = Page_Index::lastSelectedIslandIndex + 1;
        saveUserValue(Constants::User_openedIslandIndex, GameManager::openedIslandIndex);
        Page_Index::StartIsland(GameManager::openedIslandIndex);
    }
    return beatBest;
}
