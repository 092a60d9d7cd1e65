// The upgrade page opened by the page manager: purchases with the exact price, too little and at
// the maximum; the bought levels as the battle reads them; the rows of heroes and super powers
// not yet unlocked; the tab the battle menu asks for; and the way back by the page left.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/IAPManager.hpp"
#include "battle/Page_Upgrade.hpp"
#include "battle/TheGameData.hpp"
#include "battle/UnitStrength.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/SwitchController.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using engine::Object;

// The page's fade in and the tab bar's first page change are over by then.
constexpr double kSettleSeconds = 0.6;

/// The page as the hub or the battle menu opens it, over a store held in memory, with stand-ins
/// for the pages it leads back to.
class UpgradePage : public ::testing::Test {
protected:
    // Builds the smallest scene in which the page manager can change pages: a store, the game
    // data, one canvas and counting builders for the two pages behind the close button. The tests
    // then drive the upgrade page through open() and its controls.
    UpgradePage() : builds_(std::make_shared<std::map<std::string, int>>()) {
        // With memoryOnly set, the gold, diamonds and levels that a test changes stay out of the
        // stored preferences.
        f.services->addComponent<DBManager>()->memoryOnly = true;
        data = f.services->addComponent<TheGameData>();
        f.app.setScreenSize(1080, 1920);
        Object* canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1125, 2436});
        for (const char* name : {"PagePrefab_Index", "PagePrefab_GameMenu"}) {
            // The builder captures its own shared_ptr to the counts, not the fixture, because the
            // catalog may keep the builder for longer than one test lives.
            engine::ResourceCatalog::registerBuilder(name, [name, builds = builds_] {
                ++(*builds)[name];
                auto o = Object::createDetached(name);
                engine::RectTransform::of(*o).stretchToParent();
                return o;
            });
        }
        register_PagePrefab_Upgrade();
        // The manager is put together detached, so its three parents are set before attach brings
        // it into the running tree. One canvas serves as parent for pages, windows and covers
        // alike.
        auto manager = Object::createDetached("manager");
        auto* ui = manager->addComponent<UIController>();
        ui->PAGE_TRANS = canvas;
        ui->WINDOW_TRANS = canvas;
        ui->COVER_TRANS = canvas;
        Object::attach(std::move(manager), nullptr);
        // Waits until the manager has recorded a page of its own, so that the page change in
        // open() does not run into the manager's start.
        EXPECT_TRUE(f.app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
    }

    // Writes prevPage before it asks for the page, because the close button later picks its target
    // from it, then waits for Page_Upgrade::me and for the fade to finish. The returned reference
    // is good only until the page closes; after that, ask Page_Upgrade::me.
    Page_Upgrade& open(const std::string& prevPage = Constants::index) {
        UIController::prevPage = prevPage;
        UIController::openPage(Constants::upgrade, nullptr, UIController::TransitionFadeBlack);
        EXPECT_TRUE(f.app.runUntil([] { return Page_Upgrade::me.get() != nullptr; }, 300));
        f.app.advance(kSettleSeconds);
        return *Page_Upgrade::me;
    }

    // Reaches an exact balance through a store call that takes a change: from 200 gold to 50 it
    // adds -150. The rows on an open page do not follow by themselves, so call RefreshAllItems()
    // afterwards.
    static void setFunds(int gold, int diamonds) {
        DBManager::IncreaseFunds(Constants::IGC_gold,
                                 gold - DBManager::GetFunds(Constants::IGC_gold));
        DBManager::IncreaseFunds(Constants::IGC_diamond,
                                 diamonds - DBManager::GetFunds(Constants::IGC_diamond));
    }
    // Adds the difference to the stored level, so it can also lower one: from level 1 back to 0 it
    // adds -1.
    static void setLevel(const std::string& key, int level) {
        DBManager::IncreasePlayerData(key, level - DBManager::GetPlayerData(key));
    }

    // The product id is also the key of the level in the store. An id without a row makes at()
    // throw, so a misspelt key fails the test. The page must be open.
    static IAPItem& row(const std::string& key) { return *Page_Upgrade::me->IGCItems.at(key); }
    // Reads activeSelf(), which ignores the parents, so the look of a row on a hidden tab can be
    // checked as well.
    static bool lookShown(const std::string& key, const char* look) {
        return row(key).buyButton->findChild(look)->activeSelf();
    }
    // Asks the button component itself, separately from the look, since a row could show a grey
    // look and still take taps.
    static bool buyEnabled(const std::string& key) {
        return row(key).buyButton->getComponent<engine::Button>()->enabled();
    }

    /// The tab of heroes (0), the tower (1) or super powers (2), whose rows then take taps.
    void showTab(int tab) {
        // Goes through the tab's own button, as a player would, and waits out the change. Rows on
        // a tab that is not shown take no taps, so a purchase test has to come through here first.
        auto* tabs =
            Page_Upgrade::me->object().findChild("TabBar")->getComponent<SwitchController>();
        tabs->buttons[static_cast<size_t>(tab)]->click();
        f.app.advance(kSettleSeconds);
    }

    // Looks the name up with find(), so a page that was never built counts as 0 and the question
    // adds no entry.
    int built(const std::string& resource) const {
        const auto it = builds_->find(resource);
        return it == builds_->end() ? 0 : it->second;
    }

    data_testing::DataFixture f;
    // Owned by the services object. Tests write the unlock arrays through it before they open the
    // page.
    TheGameData* data = nullptr;

private:
    // Members are destroyed in reverse order, so this pointer goes before the fixture f does.
    // Builders still in the catalog keep the counts alive through their own copies.
    std::shared_ptr<std::map<std::string, int>> builds_;
};

// One purchase attempt: the state before the tap, the look the row must show then, and the state
// after it. The tab must be the one that holds the key's row, or the tap would do nothing for the
// wrong reason.
struct PurchaseCase {
    const char* name;
    int tab;
    const char* key;
    int level;
    int gold, diamonds;
    // After the tap.
    int levelAfter, goldAfter, diamondsAfter;
    const char* lookBefore;
};

// All cases share one open page, and each sets its own level and funds, so none depends on the one
// before. The failing cases expect the very numbers they started with, which proves that nothing
// was charged.
TEST_F(UpgradePage, BuysALevelWithExactlyThePriceAndNothingWithTooLittleOrAtTheMaximum) {
    // Price and currency depend on the level: hero 0 asks 50 gold at level 0, while hero 1 asks 5
    // diamonds at level 9 and leaves its 7 gold alone. In the fourth case 1000 gold does not make
    // up for one missing diamond.
    const PurchaseCase cases[] = {
        {"exact gold", 0, "hero0_level", 0, 50, 0, 1, 0, 0, IAPItem::GoldChild},
        {"one gold short", 0, "hero0_level", 0, 49, 9, 0, 49, 9, IAPItem::GoldGreyChild},
        {"exact diamonds", 0, "hero1_level", 9, 7, 5, 10, 7, 0, IAPItem::DiamondChild},
        {"one diamond short", 2, "sp2_level", 4, 1000, 49, 4, 1000, 49, IAPItem::DiamondGreyChild},
        {"the tower's last level", 1, "towersp1_level", 4, 0, 300, 5, 0, 0, IAPItem::DiamondChild},
        {"at the maximum", 1, "towersp1_level", 5, 1000, 1000, 5, 1000, 1000, IAPItem::MaxChild},
    };
    open();
    for (const auto& c : cases) {
        showTab(c.tab);
        setLevel(c.key, c.level);
        setFunds(c.gold, c.diamonds);
        // Brings look and button in line with the level and funds just set; without it the row
        // would still stand as the previous case left it.
        Page_Upgrade::me->RefreshAllItems();
        EXPECT_TRUE(lookShown(c.key, c.lookBefore)) << c.name;
        // Past the control's own state: a purchase only happens while it takes taps.
        row(c.key).buyButton->getComponent<engine::Button>()->click();
        EXPECT_EQ(DBManager::GetPlayerData(c.key), c.levelAfter) << c.name;
        EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), c.goldAfter) << c.name;
        EXPECT_EQ(DBManager::GetFunds(Constants::IGC_diamond), c.diamondsAfter) << c.name;
    }
}

// The label shows the level the next purchase would reach, which is the stored level plus one: 0
// reads as 1級. At the maximum it stops at the limit, so the stored 5 reads as 6級 of 6.
TEST_F(UpgradePage, ARowShowsItsNextLevelAndPriceAndAPurchaseRefreshesEveryRow) {
    // Set before the page opens, so its first drawing already shows them. 100 gold pays for
    // exactly two levels of hero 0 at 50 each.
    setFunds(100, 0);
    setLevel("towersp1_level", 5);
    open();
    const auto level = [](const std::string& key) { return row(key).description->text(); };
    EXPECT_EQ(level("hero0_level"), "1級<alpha=#B3><size=55> / 100");
    EXPECT_EQ(row("hero0_level").price->text(), "50");
    EXPECT_EQ(level("towersp1_level"), "6級<alpha=#B3><size=55> / 6");
    EXPECT_TRUE(lookShown("towersp1_level", IAPItem::MaxChild));
    // With no diamonds the row could also have counted as too expensive; the maximum takes
    // precedence, and the price is hidden too.
    EXPECT_FALSE(lookShown("towersp1_level", IAPItem::DiamondGreyChild));
    EXPECT_FALSE(buyEnabled("towersp1_level"));
    EXPECT_FALSE(row("towersp1_level").price->object().activeSelf());

    // Two taps with no frame between them: the second works only because the first purchase has
    // already refreshed the row. The gold goes 100, 50, 0 and the stored level 0, 1, 2, hence 3級
    // below.
    row("hero0_level").buyButton->getComponent<engine::Button>()->click();
    row("hero0_level").buyButton->getComponent<engine::Button>()->click();
    EXPECT_EQ(level("hero0_level"), "3級<alpha=#B3><size=55> / 100");
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), 0);
    // The last purchase spent the gold that the other rows' prices asked for.
    EXPECT_TRUE(lookShown("hero1_level", IAPItem::GoldGreyChild));
    EXPECT_FALSE(lookShown("hero1_level", IAPItem::GoldChild));
    EXPECT_FALSE(buyEnabled("hero1_level"));
    // A grant elsewhere shows at the row's next refresh.
    DBManager::IncreaseFunds(Constants::IGC_gold, 50);
    EXPECT_FALSE(buyEnabled("hero1_level"));
    Page_Upgrade::me->RefreshAllItems();
    EXPECT_TRUE(buyEnabled("hero1_level"));
}

TEST_F(UpgradePage, BoughtLevelsMakeTheBattlesHeroesAndTowerStronger) {
    // Enough of both currencies for all ten purchases, whichever of them a level asks for.
    setFunds(1000, 1000);
    open();
    // Each tab is shown before its row is tapped five times, taking both levels from 0 to 5. With
    // 50 hit points a level, the expected 750 for the tower means 500 at level 0.
    for (const auto& [tab, key] : {std::pair{0, "hero1_level"}, std::pair{1, "towersp0_level"}}) {
        showTab(tab);
        for (int i = 0; i < 5; ++i) {
            row(key).buyButton->getComponent<engine::Button>()->click();
        }
    }
    // Hero 1 at level 5: attack 12, hit points 37; the tower 50 hit points more a level.
    const auto hero = unit_strength::Hero(1, DBManager::GetPlayerData("hero1_level"));
    EXPECT_EQ(hero.attack, 12);
    EXPECT_EQ(hero.blood, 37);
    EXPECT_EQ(unit_strength::MyTower(DBManager::GetPlayerData("towersp0_level")), 750);
}

// A lock is the opposite of the unlock flag, except that the first two entries are open whatever
// their flag says.
TEST_F(UpgradePage, LocksTheHeroesAndSuperPowersNotYetUnlockedButNeverTheFirstTwo) {
    // Set before open(), because the test reads the locks without refreshing the page. Heroes 0
    // and 1 are marked as not unlocked on purpose; they are what tests the exception.
    data->Array_UnlockedSoldier = {false, false, false, true, false};
    data->Array_UnlockedWeapon = {true, true, true, false, true};
    Page_Upgrade& page = open();
    // From the flags above: heroes 2 and 4 are locked, 3 is unlocked, and 0 and 1 stay open
    // despite false. Of the powers only number 3 has false.
    const bool heroes[] = {false, false, true, false, true};
    const bool powers[] = {false, false, false, true, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(page.Hero_Item_Upgrade[i]->LockGO->activeSelf(), heroes[i]) << "hero " << i;
        EXPECT_EQ(page.Weapon_Item_Upgrade[i]->LockGO->activeSelf(), powers[i]) << "power " << i;
    }
}

TEST_F(UpgradePage, OpensTheTabTheMenuAskedForUntilThePageCloses) {
    // OpenPage is static and outlives the page. It has to be set before the page opens and must be
    // back at 0 after it closes, or the next visit would open on the same tab.
    SwitchController::OpenPage = 2;
    Page_Upgrade& page = open(Constants::gamemenu);
    auto* tabs = page.object().findChild("TabBar")->getComponent<SwitchController>();
    for (size_t i = 0; i < tabs->ContentGOs.size(); ++i) {
        EXPECT_EQ(tabs->ContentGOs[i]->activeSelf(), i == 2) << "tab " << i;
    }
    // activeInHierarchy() takes in the parents too, so this proves that the row can really be seen
    // and not only that its own switch is on.
    EXPECT_TRUE(page.Weapon_Item_Upgrade[0]->object().activeInHierarchy());
    page.closeButtons.front()->click();
    // Long enough for the page change and the removal of the old page. The reference page must not
    // be used from here on.
    f.app.advance(2);
    EXPECT_FALSE(Page_Upgrade::me);
    EXPECT_EQ(SwitchController::OpenPage, 0);
}

TEST_F(UpgradePage, TheCloseButtonLeadsBackToTheMenuWhenItOpenedThePageElseToTheHub) {
    const std::pair<const char*, const char*> cases[] = {
        {"gamemenu", "PagePrefab_GameMenu"},
        {"index", "PagePrefab_Index"},
        // Any other page: the learner is not left on the page without a way out.
        {"GAME", "PagePrefab_Index"},
        {"", "PagePrefab_Index"},
    };
    for (const auto& [prevPage, back] : cases) {
        const int before = built(back);
        Page_Upgrade& page = open(prevPage);
        page.closeButtons.front()->click();
        f.app.advance(2);
        EXPECT_EQ(built(back), before + 1) << "from " << prevPage;
        EXPECT_FALSE(Page_Upgrade::me) << "from " << prevPage;
    }
}

// Calls the store directly, without a row or button in between, so the refusal has to come from
// the store's own check of the funds.
TEST_F(UpgradePage, TheStoreRefusesWhatCannotBePaidAndIgnoresUnknownProducts) {
    open();
    std::vector<std::string> failures, successes;
    const int failed = IAPManager::purchaseFailedEvent.add(
        [&](const std::string& message) { failures.push_back(message); });
    const int succeeded = IAPManager::purchaseSucceededEvent.add(
        [&](const std::string& id) { successes.push_back(id); });
    setFunds(0, 0);
    // Of these two calls only the first may report a failure. The second names a product that does
    // not exist and passes without a message, so the list below holds a single entry.
    IAPManager::PurchaseProduct("hero0_level");
    IAPManager::PurchaseProduct("hero9_level");
    EXPECT_EQ(DBManager::GetPlayerData("hero0_level"), 0);
    EXPECT_EQ(failures, std::vector<std::string>{"Insufficient funds."});
    // Exactly the price of the first level, so the same call that was refused above now succeeds.
    setFunds(50, 0);
    IAPManager::PurchaseProduct("hero0_level");
    EXPECT_EQ(successes, std::vector<std::string>{"hero0_level"});
    EXPECT_EQ(DBManager::GetPlayerData("hero0_level"), 1);
    // The events are static and both listeners hold references to local vectors, so they have to
    // be removed before the test returns.
    IAPManager::purchaseFailedEvent.remove(failed);
    IAPManager::purchaseSucceededEvent.remove(succeeded);
}

}  // namespace
