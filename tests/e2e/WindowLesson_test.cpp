// A lesson drawn in the real window under a virtual X display: the course list it starts from,
// then a meaning, a listening and a spelling question, each saved as a PNG in the test output
// folder. The lesson is played headless up to each question; the window then draws a few frames
// of it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.hpp"
#include "learning/LessonQuiz.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/SpellingQuestion.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

// Enough frames for the window to open and draw the settled question.
constexpr long kDrawFrames = 20;

// Holds only a width and height. Being declared in this unnamed namespace, it hides the WindowSize
// with a file-name suffix that the shared helpers bring in.
struct WindowSize {
    int width;
    int height;
};
constexpr WindowSize kDefaultWindow{424, 920};
// Narrower in proportion as well as in pixels: 340/970 is about 0.35, against 424/920 at about
// 0.46.
constexpr WindowSize kTallWindow{340, 970};

class WindowLesson : public OnVirtualDisplay<::testing::Test> {};

// Plays one lesson from start to finish in a single run, so each stage depends on the one before
// it having left the lesson in the right step.
TEST_F(WindowLesson, DrawsTheCourseListThenAMeaningAListeningAndASpellingQuestion) {
    LessonDriver learner(kDefaultWindow.width, kDefaultWindow.height);
    shapeWindow(kDefaultWindow.width, kDefaultWindow.height);
    learner.openCourseList();
    // A fatal assertion inside a helper only returns from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    Picture courseList = drawAndKeep("course_list", kDrawFrames);
    ASSERT_TRUE(courseList) << "no screenshot of the course list";
    EXPECT_GT(shareOffBackdrop(*courseList), 0.05) << "the course list is drawn";

    Page_OneLesson* lesson = learner.openFirstLesson(true, true, true);
    ASSERT_NE(lesson, nullptr);
    Picture studyList = drawAndKeep("lesson_study_list", kDrawFrames);
    ASSERT_TRUE(studyList) << "no screenshot of the study list";
    EXPECT_EQ(studyList->w, kDefaultWindow.width) << "the window takes the learner's shape";
    EXPECT_GT(shareOffBackdrop(*studyList), 0.05) << "the study list is drawn";
    learner.startQuiz(*lesson);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz);

    // The quiz is only ever played forward, so the types are looked for in this order, each search
    // starting from the question where the last one stopped.
    std::vector<std::pair<int, std::string>> wanted{{LessonQuiz::Type_Meaning, "meaning"},
                                                    {LessonQuiz::Type_Listening, "listening"},
                                                    {LessonQuiz::Type_Spelling, "spelling"}};
    std::vector<Picture> shots;
    for (const auto& [kind, name] : wanted) {
        // Takes no answer when the wanted type is already on screen. The guard caps the search at
        // 40 answers, and the check inside stops the test before a finished quiz is asked for its
        // current question.
        for (int guard = 0; lesson->quiz()->current().type != kind && guard < 40; ++guard) {
            learner.answerRight(*lesson);
            ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz) << "no " << name << " question";
        }
        Picture shot = drawAndKeep("lesson_" + name + "_question", kDrawFrames);
        ASSERT_TRUE(shot) << "no screenshot of the " << name << " question";
        EXPECT_GT(shareOffBackdrop(*shot), 0.05) << "the " << name << " question is drawn";
        // The picture is moved out, so it is checked first; shots[i] stays in line with wanted[i]
        // for the comparison at the end.
        shots.push_back(std::move(shot));
    }
    // The spelling question on screen: a wrong first letter shows the answer.
    const auto& spelling = *lesson->quiz()->current().spelling;
    const std::string& want = spelling.wordArray()[static_cast<size_t>(spelling.question_index1())];
    // Taps the first button whose letter differs from the wanted one, then stops. If the wanted
    // letter is on button 0, button 0 is skipped and button 1 is tapped, provided it holds another
    // letter.
    for (int j = 0; j < SpellingQuestion::LetterButtons; ++j) {
        if (spelling.buttonCharArray()[static_cast<size_t>(j)] != want) {
            learner.tap(*lesson->Char_AnswerButton_GO[static_cast<size_t>(j)]);
            break;
        }
    }
    learner.app.advance(1);
    Picture wrong = drawAndKeep("lesson_spelling_after_wrong_letter", kDrawFrames);
    ASSERT_TRUE(wrong) << "no screenshot of the answered spelling question";
    // The question answered wrongly is left through its own button, and the pause lets the quiz
    // move on before the loop reads its step.
    learner.tap(lesson->NextQuestionButton.get());
    learner.app.advance(1.2);
    for (int guard = 0; lesson->step() == Page_OneLesson::Step::Quiz && guard < 60; ++guard) {
        learner.answerRight(*lesson);
    }
    learner.app.advance(3);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::ReviewList);
    Picture review = drawAndKeep("lesson_review_list", kDrawFrames);
    ASSERT_TRUE(review) << "no screenshot of the review list";
    // Compares the later questions with the meaning question only, and just where width and height
    // match, so that the pixels line up. A share of 0.01 or less means the question did not
    // visibly change.
    for (size_t i = 1; i < shots.size(); ++i) {
        if (shots[i]->w == shots[0]->w && shots[i]->h == shots[0]->h) {
            EXPECT_GT(shareDiffering(*shots[0], *shots[i]), 0.01)
                << wanted[i].second << " looks like " << wanted[0].second;
        }
    }
}

// Keeps its picture under its own name, so the study list from the default-size test is not
// overwritten.
TEST_F(WindowLesson, DrawsTheStudyListInATallNarrowWindow) {
    LessonDriver learner(kTallWindow.width, kTallWindow.height);
    shapeWindow(kTallWindow.width, kTallWindow.height);
    learner.openCourseList();
    ASSERT_FALSE(HasFatalFailure());
    Page_OneLesson* lesson = learner.openFirstLesson(true, true, true);
    ASSERT_NE(lesson, nullptr);
    Picture studyList = drawAndKeep("lesson_study_list_tall", kDrawFrames);
    ASSERT_TRUE(studyList) << "no screenshot of the study list";
    EXPECT_EQ(studyList->w, kTallWindow.width) << "the window takes the learner's shape";
    EXPECT_GT(shareOffBackdrop(*studyList), 0.05) << "the study list is drawn";
}

}  // namespace
