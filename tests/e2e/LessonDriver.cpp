#include "tests/e2e/LessonDriver.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/Window_HowToLearn.hpp"
#include "learning/Window_LessonType.hpp"
#include "learning/courseButtonScript.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace e2e_testing {

namespace {

// Long enough for any page change or window to finish its motion.
constexpr double kSettle = 1.5;
// The logo timeline of the title page.
constexpr double kTitleSeconds = 5;
// A right answer's next question comes after 0.5 s and its covers' fades.
constexpr double kAfterRight = 1.2;
constexpr double kAfterWrong = 0.6;
// The hub asks a learner without a name for one shortly after it starts.
constexpr int kAskFrames = 180;
constexpr double kNameWindowSlide = 0.5;
// The pass page of a good lesson has shown its stars, its gold and its skip button by then.
constexpr int kPassStars = 3;
constexpr int kPassCorrect = 12;
constexpr double kPassPageSettled = 3;

}  // namespace

LessonDriver::LessonDriver(int screenWidth, int screenHeight) {
    // The shape of the window it draws in, so that the device class matches it.
    app.setScreenSize(screenWidth, screenHeight);
    registerAllScreens();
    loadTitleScreen();
}

void LessonDriver::tap(engine::Object& o) {
    ASSERT_TRUE(o.activeInHierarchy()) << o.name() << " is not shown";
    const engine::Vec2 at = engine::RectTransform::of(o).worldRect().center();
    finger.tap(at.x, at.y);
    app.step();
}

void LessonDriver::tap(engine::Object* o) {
    ASSERT_NE(o, nullptr);
    tap(*o);
}

void LessonDriver::tap(engine::Component* c) {
    ASSERT_NE(c, nullptr);
    tap(c->object());
}

void LessonDriver::openHub() {
    ASSERT_TRUE(app.runUntil([] {
        auto* page = first<Page_FrontPage>();
        return page != nullptr && page->OpenIndexButton;
    }));
    app.advance(kTitleSeconds);
    tap(first<Page_FrontPage>()->OpenIndexButton.get());
    ASSERT_TRUE(
        app.runUntil([] { return Page_Index::me && UIController::me && !UIController::me->SCS; }));
    closeNameWindow();
}

void LessonDriver::closeNameWindow() {
    // A learner without a name is asked for one at every hub start; this learner closes it.
    const auto asked = [] {
        engine::Object* ask = Page_Index::me->Window_EnterUserNameWindow.get();
        return ask != nullptr && ask->activeInHierarchy();
    };
    if (app.runUntil(asked, kAskFrames)) {
        // The window slides in; a tap before it rests may miss its button.
        app.advance(kNameWindowSlide);
        for (auto* button : Page_Index::me->Window_EnterUserNameWindow
                                ->getComponentsInChildren<engine::Button>()) {
            if (button->object().name() == "CloseButton") {
                tap(button);
            }
        }
    }
    app.advance(kSettle);
}

void LessonDriver::openCourseList() {
    openHub();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    tap(Page_Index::me->openSelectionButton_Learn.get());
    app.advance(1);
    tap(Page_Index::me->openPageButton_CourseList.get());
    ASSERT_TRUE(app.runUntil([] { return first<Page_CourseList>() != nullptr; }));
    app.advance(kSettle);
}

void LessonDriver::openPassPage() {
    UIController::CloseAllWindow();
    Page_PassCourse::star_num = kPassStars;
    Page_PassCourse::correct_num = kPassCorrect;
    UIController::openPage("passcourse", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(app.runUntil([] { return first<Page_PassCourse>() != nullptr; }));
    app.advance(kPassPageSettled);
}

Page_OneLesson* LessonDriver::openFirstLesson(bool meaning, bool listening, bool spelling) {
    return openLesson(0, meaning, listening, spelling);
}

Page_OneLesson* LessonDriver::openLesson(size_t course, bool meaning, bool listening,
                                         bool spelling) {
    if (Page_CourseList::courseButtonScriptList.size() <= course) {
        ADD_FAILURE() << "the course list shows no course " << course + 1;
        return nullptr;
    }
    tap(Page_CourseList::courseButtonScriptList[course]->button.get());
    if (!app.runUntil([] { return first<Window_LessonType>() != nullptr; })) {
        ADD_FAILURE() << "the lesson-type window did not open";
        return nullptr;
    }
    app.advance(kSettle);
    auto* type = first<Window_LessonType>();
    // Switch the wanted ones on first, so that the start button never hides under its cover.
    const std::vector<std::pair<engine::Toggle*, bool>> wanted{
        {type->Toggle_Meaning.get(), meaning},
        {type->Toggle_Listening.get(), listening},
        {type->Toggle_Spelling.get(), spelling}};
    for (bool on : {true, false}) {
        for (const auto& [toggle, want] : wanted) {
            if (want == on && toggle->isOn() != want) {
                tap(toggle);
            }
        }
    }
    tap(type->StartButton.get());
    if (!app.runUntil([] { return first<Page_OneLesson>() != nullptr; })) {
        ADD_FAILURE() << "the lesson did not open";
        return nullptr;
    }
    app.advance(kSettle);
    if (auto* how = first<Window_HowToLearn>()) {
        for (int page = 0; !how->Button_Done->object().activeInHierarchy() && page < 5; ++page) {
            tap(how->Button_NextPage.get());
            app.advance(0.6);
        }
        tap(how->Button_Done.get());
        app.advance(1);
    }
    return first<Page_OneLesson>();
}

void LessonDriver::startQuiz(Page_OneLesson& lesson) {
    tap(lesson.StartStep2GO.get());
    app.advance(kAfterRight);
}

int LessonDriver::letterFor(const Page_OneLesson& lesson, int gap, bool right) const {
    const auto& spelling = *lesson.quiz()->current().spelling;
    const std::string& want = spelling.wordArray()[static_cast<size_t>(gap)];
    for (int j = 0; j < SpellingQuestion::LetterButtons; ++j) {
        const bool matches = spelling.buttonCharArray()[static_cast<size_t>(j)] == want;
        if (matches == right && !spelling.isUsed(j)) {
            return j;
        }
    }
    return -1;
}

void LessonDriver::answerRight(Page_OneLesson& lesson) {
    const auto& q = lesson.quiz()->current();
    if (q.type == LessonQuiz::Type_Spelling) {
        for (int gap : {q.spelling->question_index1(), q.spelling->question_index2()}) {
            const int j = letterFor(lesson, gap, true);
            ASSERT_GE(j, 0);
            tap(*lesson.Char_AnswerButton_GO[static_cast<size_t>(j)]);
        }
    } else {
        tap(lesson.CorrectButton.get());
    }
    app.advance(kAfterRight);
}

bool LessonDriver::answerWrong(Page_OneLesson& lesson) {
    const auto& q = lesson.quiz()->current();
    if (q.type == LessonQuiz::Type_Spelling) {
        const int j = letterFor(lesson, q.spelling->question_index1(), false);
        if (j < 0) {
            return false;
        }
        tap(*lesson.Char_AnswerButton_GO[static_cast<size_t>(j)]);
        app.advance(kAfterWrong);
        tap(lesson.NextQuestionButton.get());
    } else {
        tap(lesson.WrongButton1.get());
        app.advance(kAfterWrong);
        // The highlighted right answer now means next question.
        tap(lesson.CorrectButton.get());
    }
    app.advance(kAfterRight);
    return true;
}

}  // namespace e2e_testing
