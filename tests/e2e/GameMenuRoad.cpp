/*
 * Shortcuts from a fresh start to the battle menu's second step. passTwoCourses writes the
 * progress straight into the user database, and the other two functions walk the screens by taps.
 * The order is passTwoCourses, the hub, openGameMenu, then openStep2.
 */
#include "tests/e2e/GameMenuRoad.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/DataBaseScript.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/Page_Index.hpp"
#include "tests/support/DataFixture.hpp"

namespace e2e_testing {

namespace {
constexpr int kWords = 12;
// A carousel view slides in within a second; the menu's page change and first step too.
constexpr double kViewSeconds = 1;
constexpr double kStepSeconds = 0.6;
}  // namespace

void passTwoCourses(LessonDriver& learner, bool withWords) {
    // The title page comes once the services have started, user.db copied.
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_FrontPage>() != nullptr; }));
    const std::string& user = DataBaseScript::me->UserdbPath;
    data_testing::exec(user, "INSERT OR REPLACE INTO EnglishBookRecord VALUES (?, 3, '3,2')",
                       {Page_Index::BookList().front().id});
    // The course row is already written, so the menu can still be reached, but with no words for a
    // battle.
    if (!withWords) {
        return;
    }
    // Without an ORDER BY, which words come back is not fixed; callers should rely only on there
    // being some.
    const auto ids = data_testing::column(data_testing::packageDir() / "content.db",
                                          "SELECT id FROM EnglishContent LIMIT ?", {kWords});
    for (const auto& id : ids) {
        data_testing::exec(user,
                           "INSERT OR REPLACE INTO LearningRecord VALUES (?, 0, 1, 0, "
                           "'2020-01-01 00:00:00')",
                           {std::stoi(id)});
    }
}

// Each wait lets the view settle before the next tap. If the menu never appears, the failure is
// recorded and null is returned, so callers check the result.
Page_GameMenu* openGameMenu(LessonDriver& learner) {
    learner.tap(Page_Index::me->openSelectionButton_Play.get());
    learner.app.advance(kViewSeconds);
    learner.tap(Page_Index::me->openPageButton_GameMenu.get());
    EXPECT_TRUE(learner.app.runUntil([] { return Page_GameMenu::me.get() != nullptr; }));
    learner.app.advance(kViewSeconds);
    return Page_GameMenu::me.get();
}

// The wait lets step 2 come in before the caller taps its start button.
void openStep2(LessonDriver& learner, Page_GameMenu& menu) {
    learner.tap(menu.StartStep2Button.get());
    learner.app.advance(kStepSeconds);
}

}  // namespace e2e_testing
