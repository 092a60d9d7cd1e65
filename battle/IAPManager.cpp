/*
 * Finds a product by id, has the player-data store settle its price, raises its level and
 * announces the outcome through static events. The listener added on creation answers a success by
 * refreshing the upgrade page.
 */
#include "battle/IAPManager.hpp"

#include "battle/IAPItem.hpp"
#include "battle/Page_Upgrade.hpp"
#include "battle/UpgradeCosts.hpp"
#include "data/DBManager.hpp"

void IAPManager::awake() {
    me = this;
    purchaseSucceededEvent.add(this, [](const std::string& id) { HandleSuccessfulPurchase(id); });
}

IAPObject* IAPManager::GetIAPObject(const std::string& id) {
    if (!me) {
        return nullptr;
    }
    // The first record with a matching id wins. The pointer leads into products itself, so it
    // holds only until that vector is changed.
    for (IAPObject& product : me->products) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

void IAPManager::AddIAPItem(const std::string& id, IAPItem* item) {
    IAPItems[id] = item;
}

void IAPManager::PurchaseProduct(const std::string& id) {
    if (IAPObject* obj = GetIAPObject(id); obj != nullptr) {
        // Every product of this store is paid with the game's currencies.
        if (obj->editorType == IAPObject::VirtualCurrencies) {
            PurchaseProduct(*obj);
        }
    }
}

void IAPManager::PurchaseProduct(IAPObject& obj) {
    if (obj.type != IAPObject::Consumable) {
        return;
    }
    if (!DBManager::VerifyVirtualPurchase(obj.virtualPrice)) {
        purchaseFailedEvent.invoke(InsufficientFunds);
        return;
    }
    // The level goes up before the event is raised, so listeners, the page refresh among them, run
    // with the new count already stored.
    DBManager::IncreasePlayerData(obj.id, obj.usageCount);
    purchaseSucceededEvent.invoke(obj.id);
}

void IAPManager::HandleSuccessfulPurchase(const std::string& id) {
    if (UpgradeCosts::IsUpgradeKey(id) && Page_Upgrade::me) {
        Page_Upgrade::me->RefreshAllItems();
    }
}
