/*
 * Fills one product's view from its record and turns a tap on the buy control into a purchase by
 * id. Init and InitWithMax choose the control's look and switch its button on or off, and Purchase
 * later reads that button state back, so what is shown and what may be bought are settled
 * together. The id stored by Init links the tap to the store's record.
 */
#include "battle/IAPItem.hpp"

#include <cctype>

#include "battle/IAPManager.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "engine/ui/Button.hpp"
#include "screens/Button3Script.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"

using screen_parts::setShown;

namespace {

std::string upper(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative values, so a char goes through unsigned char
        // first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

/// The record's text with each written "\n" as a line break.
std::string withLineBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void IAPItem::awake() {
    // Both lookups give null for an empty buyButton, so the check below gets to report it.
    engine::Handle<engine::Button> button =
        buyButton ? buyButton->getComponent<engine::Button>() : nullptr;
    const auto look = [this](const char* name) -> engine::Handle<engine::Object> {
        return buyButton ? buyButton->findChild(name) : nullptr;
    };
    screen_parts::requireParts(*this, "IAPItem",
                               {{"buyButton", buyButton},
                                {"buyButton's button", button},
                                {GoldChild, look(GoldChild)},
                                {GoldGreyChild, look(GoldGreyChild)},
                                {DiamondChild, look(DiamondChild)},
                                {DiamondGreyChild, look(DiamondGreyChild)},
                                {MaxChild, look(MaxChild)}});
}

void IAPItem::start() {
    buyButton->getComponent<engine::Button>()->onClick.add(this, [this] { Purchase(); });
}

void IAPItem::Init(const IAPObject& obj) {
    productId = obj.id;
    if (icon) {
        icon->picture = obj.icon;
    }
    const std::string shownTitle = uppercase ? upper(obj.title) : obj.title;
    // Line breaks are converted before uppercasing: upper would turn a written "\n" into "\N",
    // which withLineBreaks does not match.
    const std::string shownDescription =
        uppercase ? upper(withLineBreaks(obj.description)) : withLineBreaks(obj.description);
    if (title) {
        title->setText(shownTitle);
    }
    if (description) {
        description->setText(shownDescription);
    }
    // The price needs both elements, since at() throws on a shorter list.
    const int goldPrice = obj.virtualPrice.at(IAPObject::GoldPrice).amount;
    const int diamondPrice = obj.virtualPrice.at(IAPObject::DiamondPrice).amount;
    // Gold goes first: a record with 50 gold and 3 diamonds shows 50 gold. With both below 1, the
    // looks, price and button stay as they were.
    if (goldPrice >= 1) {
        ShowPrice(goldPrice, Constants::IGC_gold, true);
    } else if (diamondPrice >= 1) {
        ShowPrice(diamondPrice, Constants::IGC_diamond, false);
    }
}

void IAPItem::ShowPrice(int amount, const char* currency, bool isGold) {
    // Funds equal to the price are enough: 100 gold against a price of 100 shows the gold look and
    // enables the button, while 99 shows the grey one and disables it.
    const bool canPay = DBManager::GetFunds(currency) >= amount;
    ShowLook(isGold ? GoldChild : DiamondChild, canPay);
    ShowLook(isGold ? GoldGreyChild : DiamondGreyChild, !canPay);
    ShowLook(isGold ? DiamondChild : GoldChild, false);
    ShowLook(isGold ? DiamondGreyChild : GoldGreyChild, false);
    SetBuyEnabled(canPay);
    if (price) {
        price->setText(std::to_string(amount));
        // Hidden at the maximum, where the control reads "MAX" in its place.
        setShown(price, true);
    }
}

void IAPItem::InitWithMax(const IAPObject& obj) {
    // Init has to run first, because it may show a price look and enable the button, which the
    // steps below undo.
    Init(obj);
    SetBuyEnabled(false);
    for (const char* look : {GoldChild, GoldGreyChild, DiamondChild, DiamondGreyChild}) {
        ShowLook(look, false);
    }
    ShowLook(MaxChild, true);
    // The last price shown would otherwise stand beside "MAX".
    setShown(price, false);
}

void IAPItem::ShowLook(const char* name, bool shown) {
    // Found when needed: the view may be shown before it was ever active on screen.
    screen_parts::setActive(buyButton->findChild(name), shown);
}

void IAPItem::SetBuyEnabled(bool enabled) {
    buyButton->getComponent<engine::Button>()->setEnabled(enabled);
    // The press feedback is a component of its own and is switched with the button; a control
    // without it is accepted.
    if (auto* press = buyButton->getComponent<Button3Script>()) {
        press->setEnabled(enabled);
    }
}

bool IAPItem::BuyEnabled() const {
    const auto* button = buyButton->getComponent<engine::Button>();
    // Being active in the hierarchy also counts, so a control hidden itself or through a parent
    // buys nothing.
    return button->enabled() && buyButton->activeInHierarchy();
}

void IAPItem::Purchase() {
    // A disabled control offers no price: at the maximum the price is nothing, so a purchase
    // would raise the level past it for free.
    if (!BuyEnabled()) {
        return;
    }
    IAPManager::PurchaseProduct(productId);
    if (buyTrigger) {
        buyButton->setActive(false);
    }
}
