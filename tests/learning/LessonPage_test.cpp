// The lesson page built through the catalog on the main screen and driven through its own
// buttons: the study list, the quiz with right, wrong, don't-know and next answers and the
// spelling letters, the failure window, the review list and Complete with what it hands on,
// and the ways out with their single credit of the right answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/SqliteConnection.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/Char_UpperQuestion.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/Window_HowToLearn.hpp"
#include "resources/screens/OneLessonQuizPanels.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"
#include "tests/support/Pointer.hpp"

#include "tests/learning/LessonFixture.hpp"

namespace {

using namespace lesson_testing;
using Outcome = LessonQuiz::Outcome;
using Step = Page_OneLesson::Step;

// Runs whole lessons on the page and checks four places where a result shows: the widgets, the
// user database, the mission counters and the log. A test builds a Lesson, which sets question
// type, book and course before the page exists, then calls open() and, if it needs questions,
// startQuiz(). Much of the game's state is static, so counters are compared with values read
// earlier in the same test. Clicks act at once but fades and page changes need the app's clock, so
// state is checked either right after a click or after advancing. Five words is the shortest
// lesson here that gets a quiz.
const std::vector<std::string> FiveWords{"apple", "bread", "chair", "dance", "eagle"};

// ---- The lesson's end ----

struct EndCase {
    const char* what;
    int storedStars;  // of course 1 before the lesson; 0: never passed
    // Expected Data_Level::course_passed after Complete. A replay starts from the fixture's stored
    // value of 3 and must leave it there.
    int coursePassed;
    // The expected EnglishBookRecord row as "course_passed|course_star", where the second part
    // lists one star count for each of the ten courses.
    const char* storedRow;
    // Expected increase of the daily new-course counter. In each case one of this and the next
    // field is 1 and the other 0, so a lesson credited to both counters fails.
    int newCourseMission;
    int oldCourseMission;
};

class LessonEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(LessonEnd, CompleteHandsOnTheResultOnce) {
    const EndCase c = GetParam();
    Lesson lesson(FiveWords, M, c.storedStars);
    Page_OneLesson* page = lesson.open();
    // A cached events list on which the first call finds its event and the second stops at an
    // entry without an end: their log lines tell the order of the two scores.
    Window_Events::json_data = JsonText::Json::object(
        {{"status", 1},
         {"events_info",
          JsonText::Json::object({{"a", {{"type", "correct_num"}, {"end", "2024-12-31 00:00:00"}}},
                                  {"b", {{"type", "star_num"}}}})}});
    const int finished = GameManager::totalFinishCourse;
    const int mission7 = lesson.progress(Constants::Mission_Acc_FinishCourse);
    const int mission2 = lesson.progress(Constants::Mission_Daily_FinishNewCourse);
    const int mission3 = lesson.progress(Constants::Mission_Daily_FinishOldCourse);
    // Read before the quiz but compared only after the page has gone, unlike the other three
    // counters, which are compared straight after the taps.
    const int mission10 = lesson.progress(Constants::Mission_Cont_Correct);

    lesson.startQuiz();
    ASSERT_EQ(page->step(), Step::Quiz);
    // One wrong answer costs one of the three stars. The lesson then ends with 2, which differs
    // from both stored values, 0 and 3, so the two cases can tell a new record from a kept one.
    lesson.answerWrong();
    lesson.next();
    lesson.finishQuiz();
    ASSERT_EQ(page->step(), Step::ReviewList);
    EXPECT_TRUE(shown(page->CompleteButton));
    EXPECT_FALSE(page->Button_OpenLessonPauseWindow->interactable);

    page->CompleteButton->click();
    page->CompleteButton->click();  // a second tap while the page fades out
    // The clock has not moved since the two taps, so these checks show that the first tap booked
    // the result at once and the second added nothing.
    EXPECT_EQ(GameManager::totalFinishCourse, finished + 1);
    EXPECT_EQ(lesson.progress(Constants::Mission_Acc_FinishCourse), mission7 + 1);
    EXPECT_EQ(lesson.progress(Constants::Mission_Daily_FinishNewCourse),
              mission2 + c.newCourseMission);
    EXPECT_EQ(lesson.progress(Constants::Mission_Daily_FinishOldCourse),
              mission3 + c.oldCourseMission);
    EXPECT_EQ(Data_Level::course_passed, c.coursePassed);
    EXPECT_EQ(data_testing::column(lesson.f.userDb(),
                                   "SELECT course_passed || '|' || course_star FROM "
                                   "EnglishBookRecord WHERE id = ?",
                                   {BookId}),
              std::vector<std::string>{c.storedRow});
    // The pass page gets this lesson's own stars, even in the replay where the database keeps the
    // older 3. The count of 5 covers all the words, since the missed one is answered right later
    // in the quiz.
    EXPECT_EQ(Page_PassCourse::star_num, 2);
    EXPECT_EQ(Page_PassCourse::correct_num, 5);

    const auto& log = lesson.f.app.log();
    const auto first = std::find_if(log.begin(), log.end(), [](const auto& l) {
        return l.text.find("player-data store does not exist") != std::string::npos;
    });
    const auto second = std::find_if(log.begin(), log.end(), [](const auto& l) {
        return l.text.find("\"b\" has no readable end") != std::string::npos;
    });
    // Both searches must have found a line before the order is compared, because an end iterator
    // would make the comparison below meaningless.
    ASSERT_NE(first, log.end()) << "the right-answer count was not sent";
    ASSERT_NE(second, log.end()) << "the stars were not sent";
    EXPECT_LT(first, second) << "the right-answer count goes first";
    // A second send of the right-answer count would log this line again, so a count of one also
    // covers the double tap.
    EXPECT_EQ(lesson.lines("player-data store does not exist"), 1);

    ASSERT_TRUE(lesson.f.app.runUntil([&] { return lesson.page() == nullptr; }, 600));
    EXPECT_TRUE(lesson.pageShown("PagePrefab_PassCourse"));
    EXPECT_EQ(lesson.progress(Constants::Mission_Cont_Correct), mission10 + 5);
}

// The first case has no stored row, so finishing course 1 with 2 stars writes "2|2,0,..." and
// counts as a new course. The second starts from "3|3,0,...", where 2 stars are fewer than 3, so
// the row stays and the old-course counter moves. Test names come from storedStars because
// GoogleTest does not accept the spaces in the descriptions, and a further case needs a name of
// its own.
INSTANTIATE_TEST_SUITE_P(
    LessonPage, LessonEnd,
    ::testing::Values(EndCase{"first pass unlocks the next course and stores the stars", 0, 2,
                              "2|2,0,0,0,0,0,0,0,0,0", 1, 0},
                      EndCase{"a replay with fewer stars keeps the better record", 3, 3,
                              "3|3,0,0,0,0,0,0,0,0,0", 0, 1}),
    [](const auto& info) { return info.param.storedStars == 0 ? "FirstPass" : "Replay"; });

// ---- Ways out ----

enum class Way { CloseInStudyList, PauseClose, FailureClose };

struct ExitCase {
    // Also used as the GoogleTest suffix, so keep it unique and free of spaces and punctuation.
    const char* name;
    Way way;
    int rightAnswers;
    // The log text that this way out must write exactly once, even when its button is tapped
    // twice.
    const char* line;
};

class LessonExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(LessonExit, CreditsTheRightAnswersOnceAndGoesBackToTheCourseList) {
    const ExitCase c = GetParam();
    Lesson lesson({"apple", "bread", "chair", "dance", "eagle", "fairy"});
    Page_OneLesson* page = lesson.open();
    const int mission7 = lesson.progress(Constants::Mission_Acc_FinishCourse);
    const int mission10 = lesson.progress(Constants::Mission_Cont_Correct);
    engine::Button* close = nullptr;
    // Leaving from the study list happens before any quiz exists, so this case must keep
    // rightAnswers at 0.
    if (c.way == Way::CloseInStudyList) {
        close = page->closeButtons.front().get();
    } else {
        lesson.startQuiz();
        for (int i = 0; i < c.rightAnswers; ++i) {
            lesson.answerRight();
        }
        if (c.way == Way::PauseClose) {
            page->Button_OpenLessonPauseWindow->click();
            EXPECT_TRUE(shown(page->Window_PauseLessonWindow));
            close = page->Button_CloseLesson.get();
        } else {
            // Three wrong answers use up the three stars, 3 to 0, and bring up the failure window.
            // next() is called only after the first two, because after the third the lesson is
            // over and there is no question to move to.
            for (int i = 0; i < 3; ++i) {
                lesson.answerWrong();
                if (i < 2) {
                    lesson.next();
                }
            }
            EXPECT_TRUE(shown(page->Window_OverWindow));
            EXPECT_TRUE(lesson.f.app.logged("Lesson Fail:國小1"));
            for (const auto& star : page->stars) {
                EXPECT_FALSE(shown(star));
            }
            close = page->Button_CloseLesson3.get();
        }
    }
    // Both taps come before the clock moves, while the page and its button still exist. The
    // pointer must not be used after the wait below, when the page is gone.
    close->click();
    close->click();
    EXPECT_EQ(lesson.lines(c.line), 1);
    ASSERT_TRUE(lesson.f.app.runUntil([&] { return lesson.page() == nullptr; }, 600));
    lesson.f.app.advance(1);
    EXPECT_TRUE(lesson.pageShown("PagePrefab_CourseList"));
    // The credit equals the right answers given before leaving: 0, 2 and 1 for the three cases.
    // The wrong answers in the failure case neither add to it nor cancel it.
    EXPECT_EQ(lesson.progress(Constants::Mission_Cont_Correct), mission10 + c.rightAnswers);
    EXPECT_EQ(lesson.progress(Constants::Mission_Acc_FinishCourse), mission7)
        << "not a finished lesson";
}

// Closing from the study list and from the pause window log the same course line, while closing
// after a failure logs a different one, so the expected text depends on the way out.
INSTANTIATE_TEST_SUITE_P(
    LessonPage, LessonExit,
    ::testing::Values(ExitCase{"CloseInStudyList", Way::CloseInStudyList, 0, "SAVE: Quit:國小1"},
                      ExitCase{"PauseClose", Way::PauseClose, 2, "SAVE: Quit:國小1"},
                      ExitCase{"FailureClose", Way::FailureClose, 1, "SAVE: Quit Lesson"}),
    [](const auto& info) { return info.param.name; });

// ---- The quiz through its buttons ----

TEST(LessonPage, AWrongAnswerShowsTheAnswerAndTheCorrectButtonThenMeansNext) {
    Lesson lesson(FiveWords);
    Page_OneLesson* page = lesson.open();
    lesson.startQuiz();
    EXPECT_TRUE(shown(page->Button_OpenLessonPauseWindow));
    EXPECT_FALSE(shown(page->closeButtons.front()));
    EXPECT_FALSE(shown(page->autoPlay_toggle));
    // Kept before answering, because current() moves on to another question and the record checks
    // below need the word that was missed.
    const int asked = page->quiz()->current().word->id;
    EXPECT_EQ(page->Text_Question->text(), page->quiz()->current().word->word);

    lesson.answerWrong();
    EXPECT_EQ(page->num_star(), 2);
    // Stars go out from the end of the array: with 2 left, index 2 is hidden while index 1 still
    // shows.
    EXPECT_FALSE(shown(page->stars[2]));
    EXPECT_TRUE(shown(page->stars[1]));
    // The fixture's answerWrong() taps WrongButton1, so the sign expected here is the one
    // belonging to that button.
    EXPECT_TRUE(shown(page->WrongSign1));
    EXPECT_TRUE(shown(page->CorrectSign));
    EXPECT_TRUE(shown(page->NextQuestionButton));
    EXPECT_FALSE(shown(page->WantToLearnButton));
    EXPECT_FALSE(page->WrongButton2->interactable);
    // The record reads correct|incorrect, so "0|1" is one miss and no right answer.
    EXPECT_EQ(lesson.record(asked), std::vector<std::string>{"0|1"});

    // The highlighted correct button now only brings the next question.
    page->CorrectButton->click();
    lesson.f.app.advance(1);
    // Had the tap counted as an answer, this would be 1 and the record "1|1".
    EXPECT_EQ(page->tmp_totalCorrect(), 0);
    EXPECT_EQ(lesson.record(asked), std::vector<std::string>{"0|1"});
    EXPECT_TRUE(page->quiz()->isCorrectDoFlag());
    EXPECT_TRUE(shown(page->WantToLearnButton));
    EXPECT_FALSE(shown(page->NextQuestionButton));
    EXPECT_FALSE(shown(page->Cover_AnswerButtons));
    EXPECT_FALSE(shown(page->WrongSign1));
    // Still one item for each of the five words: the missed question has not been dropped from the
    // quiz.
    EXPECT_EQ(page->quiz()->questionItems().size(), 5u);
}

TEST(LessonPage, DontKnowRevealsWithoutRecordOrStarAndRightAnswersMoveTheProgress) {
    Lesson lesson(FiveWords);
    Page_OneLesson* page = lesson.open();
    lesson.startQuiz();
    const int asked = page->quiz()->current().word->id;
    page->WantToLearnButton->click();
    lesson.f.app.advance(0.6);
    EXPECT_EQ(page->num_star(), 3);
    // No row at all is expected, which differs from a row of zeros: don't-know does not touch
    // LearningRecord.
    EXPECT_TRUE(lesson.record(asked).empty());
    EXPECT_TRUE(shown(page->NextQuestionButton));
    EXPECT_TRUE(shown(page->CorrectSign));
    lesson.next();

    lesson.answerRight();
    EXPECT_EQ(page->tmp_totalCorrect(), 1);
    // The bar's x scale is right answers over total questions: 1/5 = 0.2 here and 2/5 = 0.4 after
    // the next one. The don't-know answer before them adds nothing.
    EXPECT_FLOAT_EQ(page->ProgressBar1->localScale().x, 0.2f);
    lesson.answerRight();
    EXPECT_FLOAT_EQ(page->ProgressBar1->localScale().x, 0.4f);
    // answerRight() has already let the next question arrive, so these checks look at a fresh
    // question, not at the one just answered.
    EXPECT_TRUE(page->quiz()->isCorrectDoFlag());
    EXPECT_FALSE(shown(page->Cover_Question));
    EXPECT_FLOAT_EQ(page->CorrectAnimSweep->color().a, 0)
        << "the new question does not give its answer away";
}

TEST(LessonPage, SpellingLettersFillTheGapsAndAWrongLetterTakesAStarWithoutAWrongChoice) {
    Lesson lesson({"apple", "bread", "chair", "dance", "eagle"}, S);
    Page_OneLesson* page = lesson.open();
    lesson.startQuiz();
    ASSERT_TRUE(page->quiz()->current().spelling);
    // The page holds a fixed number of letter slots whatever the word's length, so a slot's index
    // is the letter's index in the word.
    EXPECT_EQ(page->char_UpperQuestion.size(), static_cast<size_t>(lesson_build::LetterSlots));
    EXPECT_TRUE(shown(page->spellingQuestionGO));
    EXPECT_TRUE(shown(page->spellingAnswerGO));
    EXPECT_FALSE(shown(page->soundmeaningAnswerGO));

    const auto& q = page->quiz()->current();
    const auto first = static_cast<size_t>(q.spelling->question_index1());
    lesson.letter(q.spelling->wordArray()[first], true);
    EXPECT_EQ(page->char_UpperQuestion[first]->CharText->text(), q.spelling->wordArray()[first]);
    EXPECT_TRUE(shown(
        page->char_UpperQuestion[static_cast<size_t>(q.spelling->question_index2())]->HandGO));

    // A letter other than the second gap's.
    const auto second = q.spelling->wordArray()[static_cast<size_t>(q.spelling->question_index2())];
    // Taps the first visible, unused button whose letter is not the second gap's. The button used
    // for the first gap is skipped, so this is a real wrong choice for the second one.
    lesson.letter(second, false);
    lesson.f.app.advance(0.6);
    EXPECT_EQ(page->num_star(), 2);
    // These signs belong to the choice buttons, which a spelling question does not show, so a
    // wrong letter must leave them hidden.
    EXPECT_FALSE(shown(page->WrongSign1));
    EXPECT_FALSE(shown(page->WrongSign2));
    EXPECT_TRUE(shown(page->NextQuestionButton));
    for (const auto& button : page->Char_AnswerButton_GO) {
        EXPECT_FALSE(shown(button));
    }
    // The second gap shows the right letter, not the one that was tapped.
    EXPECT_EQ(page->char_UpperQuestion[static_cast<size_t>(q.spelling->question_index2())]
                  ->CharText->text(),
              second);

    lesson.next();
    ASSERT_TRUE(page->quiz()->current().spelling);
    // The new question starts again at its first gap, although the last one was left at its
    // second.
    EXPECT_EQ(page->quiz()->current().spelling->whichChar(), 0);
    lesson.answerRight();
    // Two right letters make one right answer, and the single right letter in the failed word
    // added nothing.
    EXPECT_EQ(page->tmp_totalCorrect(), 1);
}

// ---- Study list, no quiz, learnsteps, pause ----

struct NoQuizCase {
    const char* name;
    std::vector<std::string> words;
    int questionType;
};

class LessonWithoutQuiz : public ::testing::TestWithParam<NoQuizCase> {};

TEST_P(LessonWithoutQuiz, StaysAStudyList) {
    const NoQuizCase c = GetParam();
    Lesson lesson(c.words, c.questionType);
    Page_OneLesson* page = lesson.open();
    EXPECT_FALSE(shown(page->StartStep2GO));
    EXPECT_TRUE(shown(page->StartStep2NoGO));
    EXPECT_TRUE(shown(page->NoClassSignGO));
    // Called directly because the start button is hidden. The page itself must refuse, leaving no
    // quiz object behind.
    page->StartStep2();
    EXPECT_EQ(page->step(), Step::StudyList);
    EXPECT_EQ(page->quiz(), nullptr);
    EXPECT_EQ(page->loopListView->count(), static_cast<int>(c.words.size()));
}

// Four words is one short of the five that get a quiz. The other case has five words, but a
// spelling question takes out two letters, so one-letter words give no question when spelling is
// the only type.
INSTANTIATE_TEST_SUITE_P(
    LessonPage, LessonWithoutQuiz,
    ::testing::Values(NoQuizCase{"FourWords", {"apple", "bread", "chair", "dance"}, M},
                      NoQuizCase{"SpellingOnlyOneLetterWords", {"a", "I", "b", "c", "d"}, S}),
    [](const auto& info) { return info.param.name; });

TEST(LessonPage, FiveWordsOfferTheQuizAndASecondStartTapDoesNothing) {
    Lesson lesson(FiveWords);
    Page_OneLesson* page = lesson.open();
    ASSERT_TRUE(shown(page->StartStep2GO));
    EXPECT_FALSE(shown(page->NoClassSignGO));
    EXPECT_EQ(page->loopListView->count(), 5);
    // Tapped where a finger would: the button takes taps.
    testing_support::Pointer finger(&lesson.f.app);
    const auto at = engine::RectTransform::of(*page->StartStep2GO).worldRect().center();
    // The pointer goes by screen position, so something lying over the button would make this
    // fail, whereas click() calls the button directly.
    finger.tap(at.x, at.y);
    EXPECT_EQ(page->step(), Step::Quiz);
    // This tap lands while the change to the quiz is still under way. The single "Step2" log line
    // below shows that the step was not started twice.
    page->StartStep2GO->getComponent<engine::Button>()->click();
    lesson.f.app.advance(1.5);
    EXPECT_EQ(lesson.lines("SAVE: Step2:"), 1);
    // One question for each word, since the lesson asks a single question type.
    EXPECT_EQ(page->quiz()->total_questions(), 5);
    EXPECT_TRUE(shown(page->Step2GO));
    EXPECT_FALSE(shown(page->Step1GO));
    EXPECT_FLOAT_EQ(page->QuestionBoardTrans->localPosition().y, 0);
}

TEST(LessonPage, PauseAndResumeLeaveTheQuestionAsItWas) {
    Lesson lesson(FiveWords);
    Page_OneLesson* page = lesson.open();
    lesson.startQuiz();
    const int asked = page->quiz()->current().word->id;
    page->Button_OpenLessonPauseWindow->click();
    EXPECT_TRUE(shown(page->Window_PauseLessonWindow));
    EXPECT_EQ(page->SureToQuitTitleText->text(), "國小-1");
    page->Button_ResumeLesson->click();
    lesson.f.app.advance(0.2);
    EXPECT_FALSE(shown(page->Window_PauseLessonWindow));
    EXPECT_EQ(page->quiz()->current().word->id, asked);
    EXPECT_TRUE(page->quiz()->isCorrectDoFlag());
    page->Button_OpenLessonPauseWindow->click();
    // Closing the window works on its opacity, so an open window could still be invisible.
    // Checking alpha as well as the active state catches that.
    EXPECT_FLOAT_EQ(page->Window_PauseLessonWindowCG->alpha, 1) << "opens again in full view";
}

TEST(LessonPage, TheFirstLessonOpensTheLearnStepsOnceAndALessonLeftSoonerDoesNot) {
    Lesson lesson(FiveWords);
    // The fixture sets this flag to true so that the window stays out of the other tests. It has
    // to be cleared after the Lesson is built and before the page opens.
    GameManager::hasShowLearnsteps = false;
    Page_OneLesson* page = lesson.open();
    ASSERT_TRUE(GameManager::hasShowLearnsteps);
    Object* window = UIController::me->WINDOW_TRANS->findChild("WindowPrefab_LearnSteps");
    ASSERT_NE(window, nullptr);
    // The flag is stored in the user database as well as in memory, so it outlives the session.
    EXPECT_EQ(data_testing::column(lesson.f.userDb(), "SELECT value FROM User WHERE key = ?",
                                   {Constants::User_hasShowLearnsteps}),
              std::vector<std::string>{"1"});

    // The window's pages: the done button replaces next on the last page.
    auto* how = window->getComponent<Window_HowToLearn>();
    EXPECT_FALSE(shown(how->Button_PrevPage));
    // The window has three pages, so two steps forward reach the last one.
    how->Button_NextPage->click();
    how->Button_NextPage->click();
    EXPECT_TRUE(shown(how->Button_Done));
    EXPECT_FALSE(shown(how->Button_NextPage));
    how->Button_Done->click();
    lesson.f.app.advance(1);
    EXPECT_EQ(UIController::me->WINDOW_TRANS->findChild("WindowPrefab_LearnSteps"), nullptr);

    // Another lesson, left within the delay: nothing opens, and the flag stays for next time.
    GameManager::hasShowLearnsteps = false;
    page->closeButtons.front()->click();
    ASSERT_TRUE(lesson.f.app.runUntil([&] { return lesson.page() == nullptr; }, 600));
    UIController::openPage(Constants::onelesson, nullptr, UIController::TransitionRoundMask);
    ASSERT_TRUE(lesson.f.app.runUntil([&] { return lesson.page() != nullptr; }, 600));
    // Leaves well inside the delay. The 3 seconds after closing are longer than the 1.5 that
    // open() waited when the window did appear, so a late opening would be seen.
    lesson.f.app.advance(0.1);
    // The page is looked up again because the earlier pointer belonged to the lesson that has
    // closed.
    lesson.page()->closeButtons.front()->click();
    lesson.f.app.advance(3);
    EXPECT_FALSE(GameManager::hasShowLearnsteps);
    EXPECT_EQ(UIController::me->WINDOW_TRANS->findChild("WindowPrefab_LearnSteps"), nullptr);
}

TEST(LessonPage, HasALetterSlotForEveryCharacterOfTheLongestWordOfTheContent) {
    const auto content = data_testing::packageDir() / "content.db";
    // The check needs the built content database and is skipped, not failed, where that has not
    // been made.
    if (!std::filesystem::exists(content)) {
        GTEST_SKIP() << "no built content at " << content;
    }
    // SQLite's length() counts characters of text, not bytes, which matches one slot per letter.
    // Adding a longer word or phrase to the content means raising LetterSlots too.
    const long long longest =
        data_testing::scalar(content, "SELECT max(length(word)) FROM EnglishContent");
    EXPECT_GE(lesson_build::LetterSlots, longest);
}

}  // namespace
