// The upgrade page drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: opened on the super powers by the battle menu's second upgrade button, the menu's
// second step it leads back to, the heroes and the tower from the first button, a row's
// information, and a level bought with its shine sweeping the row; in tall windows, a short one and
// a wide one.

#include <gtest/gtest.h>

#include <string>

#include "battle/Page_GameMenu.hpp"
#include "battle/Page_Upgrade.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "engine/ui/Button.hpp"
#include "screens/SwitchController.hpp"
#include "tests/e2e/GameMenuRoad.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
constexpr int kGameWidth = 1080;
constexpr int kGameHeight = 2340;
// The black fade of a page change, and a tab's cover flash, are over by then.
constexpr double kPageSeconds = 1.2;
constexpr double kTabSeconds = 0.5;

class WindowUpgrade : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("upgrade_" + name, GetParam(), kDrawFrames); }

    static SwitchController& tabs() {
        return *Page_Upgrade::me->object().findChild("TabBar")->getComponent<SwitchController>();
    }
};

TEST_P(WindowUpgrade, DrawsEveryTabTheWayBackARowsInformationAndAPurchase) {
    const WindowSize& window = GetParam();
    // The game starts in its own tall shape; a wide window is the same one dragged wide.
    const bool wide = window.height < window.width;
    LessonDriver learner(wide ? kGameWidth : window.width, wide ? kGameHeight : window.height);
    shapeWindow(window.width, window.height);
    passTwoCourses(learner, true);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    Page_GameMenu* menu = openGameMenu(learner);
    ASSERT_NE(menu, nullptr);
    openStep2(learner, *menu);
    learner.tap(menu->openPageButton_Upgrade2.get());
    ASSERT_TRUE(learner.app.runUntil([] { return Page_Upgrade::me.get() != nullptr; }));
    learner.app.advance(kPageSeconds);
    shoot("powers_from_menu");
    learner.tap(Page_Upgrade::me->closeButtons.front().get());
    ASSERT_TRUE(learner.app.runUntil([] { return Page_GameMenu::me.get() != nullptr; }));
    learner.app.advance(kPageSeconds);
    shoot("back_in_menu_step2");

    menu = Page_GameMenu::me.get();
    learner.tap(menu->openPageButton_Upgrade.get());
    ASSERT_TRUE(learner.app.runUntil([] { return Page_Upgrade::me.get() != nullptr; }));
    learner.app.advance(kPageSeconds);
    shoot("heroes");
    learner.tap(tabs().buttons[1].get());
    learner.app.advance(kTabSeconds);
    shoot("tower");
    learner.tap(tabs().buttons[0].get());
    learner.app.advance(kTabSeconds);

    Page_Upgrade& page = *Page_Upgrade::me;
    learner.tap(page.Hero_Item_Upgrade[1]->openButton_Info.get());
    learner.app.advance(kTabSeconds);
    shoot("hero_info");
    learner.tap(page.Hero_Item_Upgrade[1]->closeButton_Info.get());
    learner.app.advance(kTabSeconds);

    // The warrior at his first level, with enough gold for one level and not for two; the
    // bought level shows at once.
    DBManager::IncreasePlayerData("hero0_level", -DBManager::GetPlayerData("hero0_level"));
    DBManager::IncreaseFunds(Constants::IGC_gold, 50 - DBManager::GetFunds(Constants::IGC_gold));
    page.RefreshAllItems();
    learner.tap(page.IGCItems.at("hero0_level")->buyButton.get());
    // The frames of the picture carry the shine half-way through its sweep.
    shoot("hero_bought");
    EXPECT_EQ(DBManager::GetPlayerData("hero0_level"), 1);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowUpgrade,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"},
                                           WindowSize{1200, 600, "_wide"}),
                         windowSizeName);

}  // namespace
