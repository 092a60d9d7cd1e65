// The battle menu drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder, in tall windows and a wide one: step 1 with the first island's levels and its
// boss, step 2 with the heroes, the super powers and the card area (no card chosen, then the
// learner's one card), the card-choice cover, the word-list cover with the battle's words, the
// notice about the number of heroes and the bosses window. The learner has passed two courses and
// answered words.

#include <gtest/gtest.h>

#include <string>

#include "battle/Page_GameMenu.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Toggle.hpp"
#include "tests/e2e/GameMenuRoad.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
constexpr int kGameWidth = 1080;
constexpr int kGameHeight = 2340;
// The cover's black fade and its own fade-in are over by then.
constexpr double kCoverSeconds = 1.2;
constexpr double kSmokeSeconds = 0.6;

class WindowGameMenu : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("menu_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowGameMenu, DrawsBothStepsTheWordListTheHeroesNoticeAndTheBosses) {
    const WindowSize& window = GetParam();
    // The game starts in its own tall shape; a wide window is the same one dragged wide.
    const bool wide = window.height < window.width;
    LessonDriver learner(wide ? kGameWidth : window.width, wide ? kGameHeight : window.height);
    shapeWindow(window.width, window.height);
    passTwoCourses(learner, true);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    GameManager::cardJSON = nlohmann::ordered_json::object({{"7", 1}, {"3", 12}});
    Page_GameMenu* menu = openGameMenu(learner);
    ASSERT_NE(menu, nullptr);
    shoot("step1");

    openStep2(learner, *menu);
    shoot("step2");
    // The learner's one card chosen, once its smoke has gone.
    learner.tap(menu->ChangeCardButton.get());
    learner.app.advance(kSmokeSeconds);
    shoot("step2_card");

    learner.tap(menu->openCoverButton_MyCard.get());
    learner.app.advance(kCoverSeconds);
    shoot("my_cards");
    learner.tap(menu->closeCoverButton_MyCard.get());
    learner.app.advance(kCoverSeconds);

    learner.tap(menu->openCoverButton_WordList.get());
    learner.app.advance(kCoverSeconds);
    shoot("word_list");
    learner.tap(menu->closeCoverButton_WordList.get());
    learner.app.advance(kCoverSeconds);

    learner.tap(menu->Toggles_SelectSoldier[1].get());
    learner.app.advance(0.3);
    learner.tap(menu->openPageButton_GAME.get());
    learner.app.advance(0.3);
    shoot("heroes_notice");
    learner.tap(menu->Window_SelectSoldierInfoGO->findChild("Card")->findChild("CloseButton"));
    learner.app.advance(0.3);

    learner.tap(menu->Button_OpenBosses.get());
    learner.app.advance(0.3);
    shoot("bosses");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowGameMenu,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{1200, 600, "_wide"}),
                         windowSizeName);

}  // namespace
