/*
 * Keeps the player's balances, levels and top-level texts in one JSON object and applies the rules
 * for changing them. read empties the object first and fills it only once deciphering and parsing
 * have both succeeded; complete then adds what is missing. Changes to balances and levels go
 * through objectMember, which guarantees an object to write into, and new amounts pass through
 * clampToInt. Look-ups leave the document as it is.
 */
#include "data/PlayerDocument.hpp"

#include <algorithm>
#include <limits>

namespace {

// Callers do their sums in long long, so the largest int plus 1 arrives here intact and is cut
// back to the largest int instead of overflowing.
int clampToInt(long long value) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kMin, kMax));
}

/// Well-formed UTF-8. Text deciphered with the wrong key is random bytes, which almost never are;
/// the document's own text always is.
bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0xC3 >> 5 is 0x6, so two bytes. A
        // stray continuation byte such as 0x80 fits no row and gives 0, which fails the text.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

/// Standard Base64 of whole cipher blocks: the form of every text the store writes, whatever its
/// key. Text of any other form was not written by the store.
bool isCipherText(std::string_view text) {
    constexpr size_t kBlock = 8;
    if (text.empty() || text.size() % 4 != 0) {
        return false;
    }
    size_t padding = 0;
    // The text has at least four characters here, so looking at the last two stays in range. A
    // third '=' is left for the loop below, which refuses it.
    while (padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool letterOrDigit =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '+' && c != '/') {
            return false;
        }
    }
    // Twelve characters ending in one '=' carry 12 / 4 * 3 - 1 = 8 bytes, one block; with no '='
    // they would carry 9 and be refused.
    return (text.size() / 4 * 3 - padding) % kBlock == 0;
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
        // Checking the form before deciphering separates the two failures: damaged text is Broken
        // here, so a failure in decrypt points to the key and becomes Unreadable.
        if (!isCipherText(stored)) {
            return ReadResult::Broken;
        }
        text = cipher->decrypt(stored);
    } else {
        text = std::string(stored);
    }
    // A wrong key can still leave valid padding by chance, so deciphered text must also be UTF-8.
    // Plain text skips this test and is judged by the parser alone.
    if (!text || (cipher != nullptr && !isUtf8(*text))) {
        return ReadResult::Unreadable;
    }
    // An enciphered empty string is not empty as stored, since it holds one block of padding, so
    // it is only recognised here.
    if (text->empty()) {
        return ReadResult::Empty;
    }
    auto parsed = JsonText::parseObject(*text);
    if (!parsed) {
        return ReadResult::Broken;
    }
    json_ = std::move(*parsed);
    return ReadResult::Loaded;
}

bool PlayerDocument::complete(const std::vector<StartingCurrency>& currencies,
                              const std::function<std::string()>& newPlayerId) {
    Json& held = objectMember(kCurrency);
    for (const StartingCurrency& currency : currencies) {
        // Currencies listed before the one without an id have already been added when this
        // returns; the player id and name have not been looked at.
        if (currency.id.empty()) {
            return false;
        }
        // Only a missing key gets the starting amount, so a balance spent down to 0 is not
        // refilled.
        if (!held.contains(currency.id)) {
            held[currency.id] = currency.amount;
        }
    }
    // Called for its effect alone: it creates the levels object when there is none.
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
    // A currency the document lacks counts as 0 and is created by the write below. With 5 held and
    // a value of -8 the sum is -3, which is stored as 0.
    const long long raised = static_cast<long long>(funds(currency).amount) + value;
    const int amount = clampToInt(std::max(0LL, raised));
    objectMember(kCurrency)[currency] = amount;
    return amount;
}

bool PlayerDocument::pay(const std::vector<CurrencyAmount>& price) {
    // The first pass only compares, so a shortage in a later entry is found before an earlier one
    // has been charged.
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
    // A level not stored yet starts from 0. Unlike a balance, a level may go below 0.
    const int level = clampToInt(static_cast<long long>(playerData(id)) + value);
    objectMember(kPlayer)[id] = level;
    return level;
}

std::string PlayerDocument::topText(std::string_view key) const {
    const Json* value = JsonText::member(json_, key);
    return value != nullptr ? JsonText::toText(*value) : "";
}

bool PlayerDocument::setTopText(const std::string& key, const std::string& value) {
    // A text under either key would overwrite the balances or levels, and objectMember would then
    // start again from an empty object.
    if (key == kCurrency || key == kPlayer) {
        return false;
    }
    json_[key] = value;
    return true;
}

// Indexing inserts a null when the key is absent, so a missing member and one of the wrong kind
// take the same path. The reference points into json_, so writes through it change the document.
PlayerDocument::Json& PlayerDocument::objectMember(const char* key) {
    Json& member = json_[key];
    if (!member.is_object()) {
        member = Json::object();
    }
    return member;
}
