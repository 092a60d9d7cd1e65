// The lesson-type window opened by key as the course list opens it: the switches it starts with,
// what a change stores, the covered start button when no type is chosen, the star row and the
// start of the lesson.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "learning/Window_LessonType.hpp"
#include "screens/UIController.hpp"
#include "tests/learning/CourseListFixture.hpp"

namespace {

using course_testing::CourseListScreen;
using engine::Object;

// The same name opens the window and later finds out whether it has been released.
constexpr const char* kResource = "WindowPrefab_LessonType";

/// The window opened for a course of that title and stars, with the stored question types.
struct LessonType {
    // The stored types, title and stars must be set before the window opens, because it reads them
    // when it starts; the step at the end lets that start run. If the window can't be opened, both
    // pointers stay null, so the test can report it.
    explicit LessonType(int questionType, const std::string& title = "第3課", int stars = 2) {
        GameManager::questionType = questionType;
        Window_LessonType::Init(title, stars);
        root = screen.openWindow(Constants::lessontype, kResource);
        window = root != nullptr ? root->getComponent<Window_LessonType>() : nullptr;
        screen.f.app.step();
    }

    // The step after closing lets the old window go before a new one opens. Neither Init nor
    // questionType is set again, so the new window starts from what the last one left behind.
    // Pointers taken from the old window are invalid afterwards.
    void reopen() {
        UIController::CloseAllWindow();
        screen.f.app.step();
        root = screen.openWindow(Constants::lessontype, kResource);
        window = root->getComponent<Window_LessonType>();
        screen.f.app.step();
    }

    // This rebuilds the bits from the switches alone, so meaning and spelling on gives 1 + 4 = 5,
    // independent of what GameManager holds.
    int shownTypes() const {
        return (window->Toggle_Meaning->isOn() ? 1 : 0) +
               (window->Toggle_Listening->isOn() ? 2 : 0) +
               (window->Toggle_Spelling->isOn() ? 4 : 0);
    }

    // An empty text means that nothing has been saved, which differs from a saved "0".
    std::string stored() const { return screen.setting(Constants::User_questionType); }

    CourseListScreen screen;
    Object* root = nullptr;
    Window_LessonType* window = nullptr;
};

struct StartCase {
    int questionType;
    int shown;
    int afterwards;  // GameManager::questionType once the window started
};

// GoogleTest uses this to name the failing case instead of printing its raw bytes.
std::ostream& operator<<(std::ostream& os, const StartCase& c) {
    return os << "questionType " << c.questionType;
}

class LessonTypeStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(LessonTypeStart, SwitchesOnTheStoredTypesWithoutSavingThem) {
    const StartCase c = GetParam();
    LessonType lt(c.questionType);
    ASSERT_NE(lt.window, nullptr);
    EXPECT_EQ(lt.shownTypes(), c.shown);
    EXPECT_EQ(GameManager::questionType, c.afterwards);
    EXPECT_EQ(lt.stored(), "") << "opening the window stores nothing";
    EXPECT_FALSE(lt.window->StartButtonCover->activeSelf());
    EXPECT_TRUE(lt.window->StartButton->object().activeSelf());
}

// The values 0 and -3 hold no usable choice and fall back to meaning, 1; the others must come
// through unchanged.
INSTANTIATE_TEST_SUITE_P(LessonType, LessonTypeStart,
                         ::testing::Values(StartCase{0, 1, 1}, StartCase{-3, 1, 1},
                                           StartCase{1, 1, 1}, StartCase{2, 2, 2},
                                           StartCase{4, 4, 4}, StartCase{3, 3, 3},
                                           StartCase{6, 6, 6}, StartCase{7, 7, 7}));

TEST(LessonTypeChange, StoresTheBitsOfTheSwitches) {
    LessonType lt(1);
    lt.window->Toggle_Spelling->setIsOn(true);
    EXPECT_EQ(GameManager::questionType, 5);
    EXPECT_EQ(lt.stored(), "5");
    // Each switch saves on its own: 5 loses 1 and becomes 4, then gains 2 and becomes 6.
    lt.window->Toggle_Meaning->setIsOn(false);
    lt.window->Toggle_Listening->setIsOn(true);
    EXPECT_EQ(GameManager::questionType, 6);
    EXPECT_EQ(lt.stored(), "6");
}

TEST(LessonTypeChange, AllOffCoversTheStartAndStoresZeroUntilTheNextChange) {
    LessonType lt(3);
    Window_LessonType& w = *lt.window;
    w.Toggle_Meaning->setIsOn(false);
    EXPECT_TRUE(w.StartButton->object().activeSelf()) << "listening is still on";
    w.Toggle_Listening->setIsOn(false);
    EXPECT_TRUE(w.StartButtonCover->activeSelf());
    EXPECT_FALSE(w.StartButton->object().activeSelf());
    EXPECT_EQ(GameManager::questionType, 0);
    EXPECT_EQ(lt.stored(), "0");
    // The hints fade, so their alpha is read only after time has passed.
    lt.screen.f.app.advance(0.25);
    EXPECT_FLOAT_EQ(w.SelectHintCG->alpha, 1) << "the hint asks for a type";
    EXPECT_FLOAT_EQ(w.CourseHintCG->alpha, 0);

    w.Toggle_Spelling->setIsOn(true);
    EXPECT_FALSE(w.StartButtonCover->activeSelf());
    EXPECT_TRUE(w.StartButton->object().activeSelf());
    lt.screen.f.app.advance(0.1);
    EXPECT_FLOAT_EQ(w.SelectHintCG->alpha, 0);
    // Switching off again saves 0 once more, so that reopening begins with no type chosen.
    w.Toggle_Spelling->setIsOn(false);

    lt.reopen();
    EXPECT_EQ(lt.shownTypes(), 1) << "meaning stands in for no type";
    EXPECT_EQ(GameManager::questionType, 1);
    // The fallback to meaning changes only the value in memory; the saved "0" stays until a switch
    // is changed.
    EXPECT_EQ(lt.stored(), "0");
}

TEST(LessonTypeStars, ShowsTheCourseTitleAndItsStars) {
    LessonType lt(1, "第12課", 2);
    Window_LessonType& w = *lt.window;
    EXPECT_EQ(w.LessonText->text(), "第12課");
    EXPECT_FLOAT_EQ(w.Stars[0]->localScale().x, 1);
    EXPECT_FLOAT_EQ(w.Stars[1]->localScale().x, 1);
    EXPECT_FLOAT_EQ(w.Stars[2]->localScale().x, 0);
    // This is well past the tenth of a second after which a row without stars is hidden, so a row
    // still active now will stay.
    lt.screen.f.app.advance(0.3);
    EXPECT_TRUE(w.StarParentGO->activeSelf());
    EXPECT_NE(w.VL->spacing, Window_LessonType::SpacingWithoutStars);
}

TEST(LessonTypeStars, NoStarsHidesTheRowAfterATenthOfASecond) {
    LessonType lt(1, "藍色收藏", 0);
    Window_LessonType& w = *lt.window;
    for (const auto& star : w.Stars) {
        EXPECT_FLOAT_EQ(star->localScale().x, 0);
    }
    // The row is still there just after the start; the hiding comes later.
    EXPECT_TRUE(w.StarParentGO->activeSelf());
    lt.screen.f.app.advance(0.12);
    EXPECT_FALSE(w.StarParentGO->activeSelf());
    EXPECT_FLOAT_EQ(w.VL->spacing, Window_LessonType::SpacingWithoutStars);
}

// After 0.6 seconds the text is still invisible, and by 1.8 seconds it has reached its final alpha
// of 0.6, not 1. The parameterised tests run under the prefix LessonType/, so this plain test
// doesn't clash with their suite.
TEST(LessonTypeStart, TheHintFadesInAfterAMoment) {
    LessonType lt(1);
    lt.screen.f.app.advance(0.6);
    EXPECT_FLOAT_EQ(lt.window->hintText->alpha(), 0);
    lt.screen.f.app.advance(1.2);
    EXPECT_FLOAT_EQ(lt.window->hintText->alpha(), 0.6f);
}

TEST(LessonTypeLeave, StartOpensTheLesson) {
    LessonType lt(1);
    lt.window->StartButton->click();
    EXPECT_TRUE(lt.screen.f.app.logged("SAVE: Open Page onelesson"));
}

TEST(LessonTypeLeave, CloseReleasesTheWindowWithoutALesson) {
    LessonType lt(1);
    lt.screen.f.app.advance(1);
    Object* close = lt.root->find("HalfWindowTrans/CloseButton");
    ASSERT_NE(close, nullptr);
    close->getComponent<engine::Button>()->click();
    // Closing takes a number of frames, so the test runs on until the window can't be found, with
    // a limit that turns a window left open into a failure.
    EXPECT_TRUE(
        lt.screen.f.app.runUntil([&] { return lt.screen.window(kResource) == nullptr; }, 60));
    EXPECT_FALSE(lt.screen.f.app.logged("SAVE: Open Page onelesson"));
}

}  // namespace
