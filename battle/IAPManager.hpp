#pragma once
// The store of the upgrade levels: the product records, which views show them, and the purchase
// of one product with the game's currencies through the player-data store. A success refreshes
// the upgrade page while it is open.

#include <map>
#include <string>
#include <vector>

#include "battle/IAPObject.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Listeners.hpp"

class IAPItem;

class IAPManager : public engine::Component {
public:
    static constexpr const char* InsufficientFunds = "Insufficient funds.";

    /// The live store, set when it is created.
    static inline engine::Handle<IAPManager> me;
    /// Raised with the product id after a purchase was paid and its level raised.
    static inline engine::Listeners<const std::string&> purchaseSucceededEvent;
    /// Raised with the reason when a price could not be paid.
    static inline engine::Listeners<const std::string&> purchaseFailedEvent;
    /// The last view registered for each product id.
    static inline std::map<std::string, engine::Handle<IAPItem>> IAPItems;

    /// The product records, set by the resource.
    std::vector<IAPObject> products;

    /// The record of an id; null when there is no store or no such record.
    static IAPObject* GetIAPObject(const std::string& id);
    /// Registers the view of a product, replacing an earlier one.
    static void AddIAPItem(const std::string& id, IAPItem* item);
    /// Buys one product by id; nothing happens for an id without a record.
    static void PurchaseProduct(const std::string& id);
    /// Pays the record's price and raises its level by usageCount, or raises the failure and
    /// changes nothing.
    static void PurchaseProduct(IAPObject& obj);
    /// After a successful purchase of an upgrade level: the open upgrade page shows every row
    /// anew.
    static void HandleSuccessfulPurchase(const std::string& id);

protected:
    void awake() override;
};
