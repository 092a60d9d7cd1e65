// The battle menu's other looks, at every device class and window shape, checked as the screen
// audit checks every screen: step 2 with the hints of heroes still to come and a card, the
// card-choice cover, the word-list cover with the battle's words, the notice about the number of
// heroes and the bosses window.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Page_GameMenu.hpp"
#include "battle/TheGameData.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "screens/Page_Index.hpp"
#include "tests/screens/AuditStage.hpp"

namespace {

using screens_testing::AuditStage;

// The second island, with ten levels and two heroes still to come.
constexpr int kIsland = 1;
constexpr int kWords = 10;

struct MenuLook {
    const char* name;
    std::function<void(Page_GameMenu&)> show;
};

class GameMenuAudit : public ::testing::TestWithParam<MenuLook> {};

TEST_P(GameMenuAudit, DrawsReadableTextAtEveryDeviceClassAndWindowShape) {
    const MenuLook& look = GetParam();
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window);
            engine::Object* hub = stage.show("PagePrefab_Index");
            ASSERT_NE(hub, nullptr);
            screens_testing::studyFirstWords(kWords);
            GameManager::cardJSON = nlohmann::ordered_json::object({{"7", 1}, {"3", 12}});
            Page_Index::StartIsland(kIsland);
            stage.settle();
            stage.settle();
            ASSERT_TRUE(Page_GameMenu::me) << look.name;
            Page_GameMenu& page = *Page_GameMenu::me;
            look.show(page);
            stage.settle();
            screens_testing::expectReadable(page.object(), look.name, device, window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GameMenuAudit,
    ::testing::Values(MenuLook{"LevelsOfTheSecondIsland", [](Page_GameMenu&) {}},
                      MenuLook{"HeroesPowersAndCard",
                               [](Page_GameMenu& page) { page.StartStep2Button->click(); }},
                      MenuLook{"WordList",
                               [](Page_GameMenu& page) {
                                   page.StartStep2Button->click();
                                   page.openCoverButton_WordList->click();
                               }},
                      MenuLook{"HeroesNotice",
                               [](Page_GameMenu& page) {
                                   page.StartStep2Button->click();
                                   page.Toggles_SelectSoldier[1]->setIsOn(false);
                                   page.openPageButton_GAME->click();
                               }},
                      MenuLook{"MyCards",
                               [](Page_GameMenu& page) {
                                   page.StartStep2Button->click();
                                   page.openCoverButton_MyCard->click();
                               }},
                      MenuLook{"Bosses",
                               [](Page_GameMenu& page) { page.Button_OpenBosses->click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
