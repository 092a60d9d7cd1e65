// A whole lesson, headless, as a learner plays it with a finger: from the hub to the first book's
// course list, the lesson-type window with all three question kinds, the study list, the quiz
// answered through the screen's own buttons (two mistakes on purpose), the review list, Complete,
// the pass page and its skip back to the course list, which shows the pass and the next course
// open. Then the learner's files: every answer in LearningRecord, the book record, the missions
// and the gold.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/courseButtonScript.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using e2e_testing::first;

// The counts are copied out by value, so a snapshot taken before the lesson keeps its numbers
// while the shared mission table changes under it.
std::map<int, int> missionCounts() {
    std::map<int, int> counts;
    for (const auto& [id, mission] : Page_Mission::missionDict) {
        counts[id] = mission.lastDoNum;
    }
    return counts;
}

TEST(LessonRun, FromTheHubThroughAWholeLessonToTheNextCourse) {
    e2e_testing::LessonDriver learner;
    learner.openCourseList();
    // A failed ASSERT inside the driver only returns from the driver's own method, so the test has
    // to look for it here and stop before it uses pages that never opened.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(Page_Index::selectedBookLevel.has_value());
    const Data_Level book = *Page_Index::selectedBookLevel;
    ASSERT_GE(Page_CourseList::courseButtonScriptList.size(), 2u);
    EXPECT_FALSE(Page_CourseList::courseButtonScriptList[0]->shouldLock);
    EXPECT_TRUE(Page_CourseList::courseButtonScriptList[1]->shouldLock);
    // Gold and mission counts are read before the lesson, so the checks at the end compare what
    // was added and do not depend on what the learner starts with.
    const int goldBefore = DBManager::GetFunds(Constants::IGC_gold);
    const auto missionsBefore = missionCounts();

    Page_OneLesson* lesson = learner.openFirstLesson(true, true, true);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(GameManager::questionType, 7);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::StudyList);
    ASSERT_TRUE(lesson->quizOffered());
    learner.startQuiz(*lesson);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz);
    const LessonQuiz& quiz = *lesson->quiz();
    // Read before any answer. The later checks expect this many right answers in total, with the
    // two mistakes recorded on top: a quiz of 12 would leave 12 right and 2 wrong in
    // LearningRecord.
    const int questions = quiz.total_questions();
    const std::set<int> kinds(quiz.questionTypes().begin(), quiz.questionTypes().end());
    EXPECT_EQ(kinds.size(), 3u) << "meaning, listening and spelling questions";

    // The first choice question and the first spelling question wrong, the rest right.
    std::set<int> askedWords;
    // One flag for each group, since choice and spelling questions are answered through different
    // buttons and both wrong-answer paths should run once.
    bool choiceMissed = false;
    bool spellingMissed = false;
    // The guard keeps a quiz that never ends from hanging the run: after 100 rounds the step is
    // still Quiz, and the ReviewList check below fails.
    for (int guard = 0; lesson->step() == Page_OneLesson::Step::Quiz && guard < 100; ++guard) {
        const auto& q = quiz.current();
        // The word and the question type are taken before the tap, because answering moves the
        // quiz on to another question.
        askedWords.insert(q.word->id);
        const bool spelling = q.type == LessonQuiz::Type_Spelling;
        bool& missed = spelling ? spellingMissed : choiceMissed;
        // answerWrong returns false without tapping when a spelling question has no wrong letter
        // to offer. The flag then stays unset, this question is answered right, and the next
        // spelling question gets the mistake.
        if (!missed && learner.answerWrong(*lesson)) {
            missed = true;
        } else {
            learner.answerRight(*lesson);
        }
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // Without both mistakes the single star and the two wrong answers expected further down would
    // not be reached.
    ASSERT_TRUE(choiceMissed && spellingMissed);
    learner.app.advance(2);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::ReviewList);
    EXPECT_EQ(lesson->num_star(), 1);
    EXPECT_EQ(lesson->tmp_totalCorrect(), questions);

    learner.tap(lesson->CompleteButton.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_PassCourse>() != nullptr; }));
    // The pass page takes its result from these static fields, so they show what the lesson handed
    // over.
    EXPECT_EQ(Page_PassCourse::star_num, 1);
    EXPECT_EQ(Page_PassCourse::correct_num, questions);
    learner.app.advance(2.5);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold),
              goldBefore + Page_PassCourse::GoldReward(1, questions));

    learner.tap(first<Page_PassCourse>()->skipButton.get());
    // Waiting for the list alone is not enough: the pass page must also be gone, so that the
    // checks and the finger meet one settled page.
    ASSERT_TRUE(learner.app.runUntil(
        [] { return first<Page_CourseList>() != nullptr && first<Page_PassCourse>() == nullptr; }));
    learner.app.advance(0.5);
    ASSERT_GE(Page_CourseList::courseButtonScriptList.size(), 2u);
    EXPECT_FALSE(Page_CourseList::courseButtonScriptList[1]->shouldLock) << "course 2 is open";
    EXPECT_EQ(Page_CourseList::courseButtonScriptList[0]->starNum, 1);
    EXPECT_TRUE(first<Page_CourseList>()->Pass_New_GO->activeSelf())
        << "the newly-passed feedback plays";
    EXPECT_EQ(Page_CourseList::last_passed_course, -1);

    const auto userDb = learner.app.dataDir() / DataBaseScript::UserDbFile;
    // A set, because one word can be asked in more than one kind of question; each needs at least
    // one recorded answer, right or wrong.
    for (int id : askedWords) {
        EXPECT_GE(
            data_testing::scalar(
                userDb, "SELECT correct_answer + incorrect_answer FROM LearningRecord WHERE id = ?",
                {id}),
            1)
            << "word " << id;
    }
    // The sums run over the whole table, so they hold only when the learner's database starts
    // without answers.
    EXPECT_EQ(data_testing::scalar(userDb, "SELECT SUM(incorrect_answer) FROM LearningRecord"), 2);
    EXPECT_EQ(data_testing::scalar(userDb, "SELECT SUM(correct_answer) FROM LearningRecord"),
              questions);
    EXPECT_EQ(data_testing::scalar(
                  userDb, "SELECT course_passed FROM EnglishBookRecord WHERE id = ?", {book.id}),
              2);
    const auto missionsAfter = missionCounts();
    // What this one lesson adds to each mission. The right answers count in full, so the two
    // mistakes take nothing away from them.
    const std::map<int, int> credited{{Constants::Mission_Acc_FinishCourse, 1},
                                      {Constants::Mission_Daily_FinishNewCourse, 1},
                                      {Constants::Mission_Cont_Correct, questions}};
    for (const auto& [id, added] : credited) {
        // The id is checked first, since at() throws on a missing one and would hide which mission
        // it was.
        ASSERT_EQ(missionsBefore.count(id), 1u) << "mission " << id;
        EXPECT_EQ(missionsAfter.at(id), missionsBefore.at(id) + added) << "mission " << id;
    }
}

}  // namespace
