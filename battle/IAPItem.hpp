#pragma once
// The view of one store product: its title, description, picture and price, and a buy control
// that shows gold or diamonds, greyed while the learner cannot pay, or the maximum.

#include <string>

#include "battle/IAPObject.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

class IAPItem : public engine::Component {
public:
    // Children of the buy control, each a look of it.
    static constexpr const char* GoldChild = "Gold";
    static constexpr const char* GoldGreyChild = "Gold_Grey";
    static constexpr const char* DiamondChild = "Diamond";
    static constexpr const char* DiamondGreyChild = "Diamond_Grey";
    static constexpr const char* MaxChild = "MAX";

    std::string productId;
    // Each may be empty.
    engine::Handle<engine::Label> title;
    engine::Handle<engine::Label> description;
    engine::Handle<engine::Label> price;
    bool uppercase = false;
    engine::Handle<engine::Image> icon;  // may be empty
    /// The buy control: a button with its press feedback and the five children named above.
    engine::Handle<engine::Object> buyButton;
    /// When set, the buy control hides after a purchase; may be empty.
    engine::Handle<engine::Object> buyTrigger;

    /// Shows the record, and its price as the learner can or cannot pay it.
    void Init(const IAPObject& obj);
    /// Shows the record at its maximum: the buy control reads "MAX" and takes no taps.
    void InitWithMax(const IAPObject& obj);
    /// Buys the product, while the buy control takes taps.
    void Purchase();

protected:
    void awake() override;
    void start() override;

private:
    void ShowPrice(int amount, const char* currency, bool isGold);
    void ShowLook(const char* name, bool shown);
    void SetBuyEnabled(bool enabled);
    bool BuyEnabled() const;
};
