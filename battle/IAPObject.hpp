#pragma once
// A product record of the store: one upgrade level, bought with the game's currencies.

#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/PlayerDocument.hpp"

/// One entry of a price: so much of "gold" or "diamond".
using IAPCurrency = PlayerDocument::CurrencyAmount;

struct IAPObject {
    /// Every purchase adds usageCount to the learner's count of the product.
    static constexpr int Consumable = 0;
    /// Paid with the game's currencies.
    static constexpr int VirtualCurrencies = 2;
    static constexpr int GoldPrice = 0;
    static constexpr int DiamondPrice = 1;

    /// The product id, which is also the player-data key of the level.
    std::string id;
    int type = Consumable;
    std::string title;
    std::string description;
    /// A picture name.
    std::string icon;
    int usageCount = 1;
    /// Element GoldPrice the gold, element DiamondPrice the diamonds.
    std::vector<IAPCurrency> virtualPrice{{Constants::IGC_gold, 0}, {Constants::IGC_diamond, 0}};
    int editorType = VirtualCurrencies;
};
