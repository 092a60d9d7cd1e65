// The road to a battle from the hub, played headless by a learner who has passed two courses:
// the battle view of the hub, the first island's menu on its first level, step 2 with the
// learner's starting heroes, and the start button, which opens the battle page when the learner
// has met words and otherwise says why it cannot.

#include <gtest/gtest.h>

#include <string>

#include "battle/Page_GAME.hpp"
#include "battle/Page_GameMenu.hpp"
#include "battle/TheGameData.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "engine/ui/Label.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/GameMenuRoad.hpp"
#include "tests/e2e/LessonDriver.hpp"

namespace {

using namespace e2e_testing;

TEST(GameMenuFromHub, TheBattleViewLeadsToTheMenuWhoseStartButtonOpensTheBattleOnlyWithWords) {
    for (const bool metWords : {true, false}) {
        LessonDriver learner;
        passTwoCourses(learner, metWords);
        learner.openHub();
        ASSERT_FALSE(HasFatalFailure());
        Page_GameMenu* menu = openGameMenu(learner);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->IslandNameText->text(), Page_Index::IslandList().front().name);
        EXPECT_EQ(menu->titleText->text(), "選擇關卡");
        EXPECT_EQ(Data_Level::selected_course, 1);

        openStep2(learner, *menu);
        EXPECT_EQ(menu->titleText->text(), "英雄/武器");
        EXPECT_EQ(TheGameData::me->QuestionAnswerList.empty(), !metWords);
        const engine::Handle<Page_GameMenu> stillOpen(menu);
        learner.tap(menu->openPageButton_GAME.get());
        learner.app.advance(2);
        // With words the battle page takes the menu's place; without, the menu says why not.
        EXPECT_EQ(first<Page_GAME>() != nullptr, metWords) << metWords;
        ASSERT_EQ(stillOpen.get() != nullptr, !metWords) << metWords;
        if (!metWords) {
            EXPECT_TRUE(menu->Window_SelectSoldierInfoGO->activeInHierarchy());
            EXPECT_EQ(menu->Text_SoldierInfo->text(), Page_GameMenu::NoWordsNotice);
        }
    }
}

}  // namespace
