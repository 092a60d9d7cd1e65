#include "data/PlayerDocument.hpp"

#include <algorithm>
#include <limits>

namespace {

int clampToInt(long long value) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kMin, kMax));
}

}  // namespace

PlayerDocument::ReadResult PlayerDocument::read(std::string_view stored,
                                                const PayloadCipher* cipher) {
    json_ = Json::object();
    if (stored.empty()) {
        return ReadResult::Empty;
    }
    std::optional<std::string> text;
    if (cipher != nullptr) {
        text = cipher->decrypt(stored);
    } else {
        text = std::string(stored);
    }
    if (!text) {
        return ReadResult::Unreadable;
    }
    if (text->empty()) {
        return ReadResult::Empty;
    }
    auto parsed = JsonText::parseObject(*text);
    if (!parsed) {
        return ReadResult::Unreadable;
    }
    json_ = std::move(*parsed);
    return ReadResult::Loaded;
}

bool PlayerDocument::complete(const std::vector<StartingCurrency>& currencies,
                              const std::function<std::string()>& newPlayerId) {
    Json& held = objectMember(kCurrency);
    for (const StartingCurrency& currency : currencies) {
        if (currency.id.empty()) {
            return false;
        }
        if (!held.contains(currency.id)) {
            held[currency.id] = currency.amount;
        }
    }
    objectMember(kPlayer);
    if (topText(kDbid).empty()) {
        json_[kDbid] = newPlayerId();
    }
    if (topText(kName).empty()) {
        json_[kName] = "";
    }
    return true;
}

PlayerDocument::Funds PlayerDocument::funds(std::string_view currency) const {
    const Json* held = JsonText::member(json_, kCurrency);
    if (held == nullptr || !held->is_object() || held->empty()) {
        return {0, FundsLookup::NoCurrencies};
    }
    const Json* amount = JsonText::member(*held, currency);
    if (amount == nullptr) {
        return {0, FundsLookup::UnknownCurrency};
    }
    return {JsonText::toInt(*amount), FundsLookup::Found};
}

bool PlayerDocument::holds(std::string_view currency) const {
    return funds(currency).lookup == FundsLookup::Found;
}

int PlayerDocument::increaseFunds(const std::string& currency, int value) {
    const long long raised = static_cast<long long>(funds(currency).amount) + value;
    const int amount = clampToInt(std::max(0LL, raised));
    objectMember(kCurrency)[currency] = amount;
    return amount;
}

bool PlayerDocument::pay(const std::vector<CurrencyAmount>& price) {
    for (const CurrencyAmount& entry : price) {
        if (holds(entry.name) && funds(entry.name).amount < entry.amount) {
            return false;
        }
    }
    for (const CurrencyAmount& entry : price) {
        if (holds(entry.name)) {
            const long long left = static_cast<long long>(funds(entry.name).amount) - entry.amount;
            objectMember(kCurrency)[entry.name] = clampToInt(left);
        }
    }
    return true;
}

int PlayerDocument::playerData(std::string_view id) const {
    const Json* levels = JsonText::member(json_, kPlayer);
    const Json* level = levels != nullptr ? JsonText::member(*levels, id) : nullptr;
    return level != nullptr ? JsonText::toInt(*level) : 0;
}

int PlayerDocument::increasePlayerData(const std::string& id, int value) {
    const int level = clampToInt(static_cast<long long>(playerData(id)) + value);
    objectMember(kPlayer)[id] = level;
    return level;
}

std::string PlayerDocument::topText(std::string_view key) const {
    const Json* value = JsonText::member(json_, key);
    return value != nullptr ? JsonText::toText(*value) : "";
}

bool PlayerDocument::setTopText(const std::string& key, const std::string& value) {
    if (key == kCurrency || key == kPlayer) {
        return false;
    }
    json_[key] = value;
    return true;
}

PlayerDocument::Json& PlayerDocument::objectMember(const char* key) {
    Json& member = json_[key];
    if (!member.is_object()) {
        member = Json::object();
    }
    return member;
}
