#pragma once
// The upgrade page: one row per hero, super power and tower upgrade on the tabs of a tab bar,
// each showing its next level, the maximum and the price, and buying one level with gold or
// diamonds from the player-data store.

#include <map>
#include <string>
#include <vector>

#include "battle/IAPItem.hpp"
#include "battle/Item_Upgrade.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"

class Page_Upgrade : public engine::Component {
public:
    static constexpr float MusicDelay = 0.5f;
    static constexpr float MusicFadeSeconds = 1;
    /// Hero and super-power rows below this index are never locked.
    static constexpr int FirstLockableRow = 2;

    /// The open upgrade page, set when it is created.
    static inline engine::Handle<Page_Upgrade> me;

    /// The view of each upgrade key's row.
    std::map<std::string, engine::Handle<IAPItem>> IGCItems;
    /// The highest level of each upgrade key.
    std::map<std::string, int> MaxLevelDict;
    /// The rows of heroes 0 to 4 and of super powers 0 to 4.
    std::vector<engine::Handle<Item_Upgrade>> Hero_Item_Upgrade;
    std::vector<engine::Handle<Item_Upgrade>> Weapon_Item_Upgrade;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    /// Shows every row anew; after each purchase.
    void RefreshAllItems();
    /// Shows the level, the maximum and the price of one key's row.
    void RefreshIGCItems(const std::string& key);

protected:
    void awake() override;
    void start() override;

private:
    void Close();
    void LockRows();
};
