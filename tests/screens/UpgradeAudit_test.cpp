// The upgrade page's other looks, at every device class and window shape, checked as the screen
// audit checks every screen: the tower at its highest levels, every super power unlocked, a
// hero's information and the widest levels and prices of the heroes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Page_Upgrade.hpp"
#include "battle/TheGameData.hpp"
#include "data/DBManager.hpp"
#include "engine/ui/Button.hpp"
#include "screens/SwitchController.hpp"
#include "tests/screens/AuditStage.hpp"

namespace {

using screens_testing::AuditStage;

struct UpgradeLook {
    const char* name;
    /// Before the page opens: the learner's levels and unlocks, kept where the services that the
    /// page's screen starts anew read them.
    std::function<void()> prepare;
    /// On the open page.
    std::function<void(Page_Upgrade&)> show;
};

void setLevel(const std::string& key, int level) {
    DBManager::IncreasePlayerData(key, level - DBManager::GetPlayerData(key));
}

void openTab(Page_Upgrade& page, size_t tab) {
    page.object().findChild("TabBar")->getComponent<SwitchController>()->buttons[tab]->click();
}

class UpgradeAudit : public ::testing::TestWithParam<UpgradeLook> {};

TEST_P(UpgradeAudit, DrawsReadableTextAtEveryDeviceClassAndWindowShape) {
    const UpgradeLook& look = GetParam();
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window);
            ASSERT_NE(stage.show("PagePrefab_Index"), nullptr);
            look.prepare();
            engine::Object* root = stage.show("PagePrefab_Upgrade");
            ASSERT_NE(root, nullptr);
            ASSERT_TRUE(Page_Upgrade::me) << look.name;
            look.show(*Page_Upgrade::me);
            stage.settle();
            screens_testing::expectReadable(*root, look.name, device, window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, UpgradeAudit,
    ::testing::Values(UpgradeLook{"TowerAtItsHighestLevels",
                                  [] {
                                      setLevel("towersp0_level", 48);
                                      setLevel("towersp1_level", 5);
                                      setLevel("towersp2_level", 5);
                                  },
                                  [](Page_Upgrade& page) { openTab(page, 1); }},
                      UpgradeLook{"EverySuperPowerUnlocked",
                                  [] {
                                      for (int i = 0; i < TheGameData::TotalWeapon; ++i) {
                                          TheGameData::me->UnlockWeapon(i);
                                      }
                                  },
                                  [](Page_Upgrade& page) { openTab(page, 2); }},
                      UpgradeLook{"HeroInformation", [] {},
                                  [](Page_Upgrade& page) {
                                      page.Hero_Item_Upgrade[0]->openButton_Info->click();
                                  }},
                      UpgradeLook{"WidestHeroLevelsAndPrices",
                                  [] {
                                      for (int i = 0; i < TheGameData::TotalSoldier; ++i) {
                                          TheGameData::me->UnlockSoldier(i);
                                      }
                                      setLevel("hero0_level", 99);
                                      setLevel("hero1_level", 98);
                                      setLevel("hero2_level", 149);
                                  },
                                  [](Page_Upgrade&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
