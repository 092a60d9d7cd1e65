#pragma once
// A learner's finger on the headless game: from the title page to a lesson of the first book's
// first course, and the answers of its quiz, all through the screens' own buttons.

#include <vector>

#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "learning/Page_OneLesson.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

namespace e2e_testing {

template <class T>
T* first() {
    auto all = engine::World::instance().findAll<T>();
    return all.empty() ? nullptr : all.front();
}

class LessonDriver {
public:
    /// The game started on its title page in a headless screen of the window's shape (by default
    /// the shape of the game's window).
    explicit LessonDriver(int screenWidth = 1080, int screenHeight = 2340);

    /// A tap at the middle of the element, which must be shown.
    void tap(engine::Object& o);
    void tap(engine::Object* o);
    void tap(engine::Component* c);

    /// Title page → hub, a name window closed, the hub's main view settled.
    void openHub();
    /// At a hub that has just started: the name window closed if it comes, the view settled.
    void closeNameWindow();
    /// Title page → hub → learning carousel → the first book's course list.
    void openCourseList();
    /// From the course list: course 1 → the lesson-type window with these toggles on → the lesson's
    /// study list, the learning-steps window of a first lesson read and closed.
    Page_OneLesson* openFirstLesson(bool meaning, bool listening, bool spelling);
    /// The same with the course at that place of the list (0 is course 1).
    Page_OneLesson* openLesson(size_t course, bool meaning, bool listening, bool spelling);
    /// The pass page of a lesson with 3 stars and 12 right answers, opened as the lesson opens it,
    /// once its stars, gold and buttons have come.
    void openPassPage();
    /// The start-quiz button, and the quiz panel slid in.
    void startQuiz(Page_OneLesson& lesson);

    /// Answers the question on screen right, and waits for the next one.
    void answerRight(Page_OneLesson& lesson);
    /// Answers it wrong (a wrong choice or a wrong first letter), then moves on through the
    /// highlighted right answer or the next-question button. False when a spelling question has
    /// no wrong letter to tap.
    bool answerWrong(Page_OneLesson& lesson);

    testing_support::HeadlessApp app;
    testing_support::Pointer finger{&app};

private:
    int letterFor(const Page_OneLesson& lesson, int gap, bool right) const;
};

}  // namespace e2e_testing
