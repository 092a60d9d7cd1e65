/*
 * Fills the upgrade rows from the player's stored levels. The map key ties everything together: it
 * names the row, its maximum, its stored level and its record in IAPManager. RefreshIGCItems
 * writes the current text and prices into that shared record and hands it to the row, so a refresh
 * must follow any change of level. Locking is a separate pass, made once at the end of start().
 */
#include "battle/Page_Upgrade.hpp"

#include "battle/IAPManager.hpp"
#include "battle/TheGameData.hpp"
#include "battle/UpgradeCosts.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Log.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Page_Upgrade::awake() {
    me = this;
    std::vector<engine::Handle<IAPItem>> items;
    // The rows sit in a map, so their handles are copied to a plain list for the check.
    for (const auto& [key, item] : IGCItems) {
        items.push_back(item);
    }
    screen_parts::requireParts(*this, "Page_Upgrade",
                               {{"IGCItems", items},
                                {"Hero_Item_Upgrade", Hero_Item_Upgrade},
                                {"Weapon_Item_Upgrade", Weapon_Item_Upgrade},
                                {"closeButtons", closeButtons}});
}

void Page_Upgrade::start() {
    ObjectInSceenInfo::getTweener(MusicDelay)->onComplete(this, [] {
        if (SoundManager::me) {
            SoundManager::me->StartBGM("music_others");
        }
    });
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] { Close(); });
    }
    for (const auto& [key, item] : IGCItems) {
        // The row is handed to IAPManager before its first refresh, because the refresh looks up
        // the key's record there.
        IAPManager::AddIAPItem(key, item.get());
        RefreshIGCItems(key);
    }
    LockRows();
}

void Page_Upgrade::Close() {
    // Back to the battle menu, which then opens on its second step, when it opened this page;
    // to the hub from anywhere else, so that the learner is never left without a way out.
    const bool toMenu = UIController::prevPage == Constants::gamemenu;
    UIController::openPage(toMenu ? Constants::gamemenu : Constants::index, &object(),
                           UIController::TransitionFadeBlack);
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, MusicFadeSeconds);
    }
}

// Only ever locks, and leaves all rows as they are when there is no game data.
void Page_Upgrade::LockRows() {
    const TheGameData* data = TheGameData::me.get();
    const auto lock = [](const std::vector<engine::Handle<Item_Upgrade>>& rows,
                         const auto& unlocked) {
        // Bounded by both lists, so a row without an unlock flag stays as it is. With flags true,
        // true, false, true, false, rows 2 and 4 are locked.
        for (size_t i = FirstLockableRow; i < rows.size() && i < unlocked.size(); ++i) {
            if (!unlocked[i]) {
                rows[i]->Lock();
            }
        }
    };
    if (data != nullptr) {
        lock(Hero_Item_Upgrade, data->Array_UnlockedSoldier);
        lock(Weapon_Item_Upgrade, data->Array_UnlockedWeapon);
    }
}

void Page_Upgrade::RefreshAllItems() {
    for (const auto& [key, item] : IGCItems) {
        RefreshIGCItems(key);
    }
}

void Page_Upgrade::RefreshIGCItems(const std::string& key) {
    IAPObject* record = IAPManager::GetIAPObject(key);
    const auto item = IGCItems.find(key);
    const auto max = MaxLevelDict.find(key);
    // A key lacking its record, row or maximum is logged and skipped, which lets the loops over
    // all keys carry on with the rest.
    if (record == nullptr || item == IGCItems.end() || !item->second || max == MaxLevelDict.end()) {
        engine::Log::error("Page_Upgrade: no product, row or maximum for " + key);
        return;
    }
    const int level = DBManager::GetPlayerData(key);
    const int maxLevel = max->second;
    const UpgradeCosts::Price price = UpgradeCosts::NextLevelPrice(key, level, maxLevel);
    record->description = UpgradeCosts::LevelText(level, maxLevel, GameManager::TheDevice);
    // Both prices must already have an entry in the record, since at() throws on a missing one
    // instead of adding it.
    record->virtualPrice.at(IAPObject::GoldPrice).amount = price.gold;
    record->virtualPrice.at(IAPObject::DiamondPrice).amount = price.diamonds;
    // With a maximum of 10, level 9 still gets the normal row, while 10 or anything above gets the
    // maximum one.
    if (level < maxLevel) {
        item->second->Init(*record);
    } else {
        item->second->InitWithMax(*record);
    }
}
