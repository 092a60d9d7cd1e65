#pragma once
// The player-data document held by DBManager: currencies, upgrade levels, the player id and the
// name, with the rules that read, complete and change it. It knows nothing of where the text is
// kept, so the rules can be tested and fuzzed on their own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonText.hpp"
#include "data/PayloadCipher.hpp"

class PlayerDocument {
public:
    using Json = JsonText::Json;

    static constexpr const char* kCurrency = "Currency";
    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kDbid = "dbid";
    static constexpr const char* kName = "name";

    struct StartingCurrency {
        std::string id;
        int amount = 0;
    };
    /// One entry of a price: so much of one currency.
    struct CurrencyAmount {
        std::string name;
        int amount = 0;
    };

    /// Broken: the text is not what this store writes (not Base64, or it deciphers to something
    /// other than a JSON object). Unreadable: it does not decipher with this key, so it may be
    /// sound data written under another key.
    enum class ReadResult { Empty, Loaded, Broken, Unreadable };
    enum class FundsLookup { Found, NoCurrencies, UnknownCurrency };
    struct Funds {
        int amount = 0;
        FundsLookup lookup = FundsLookup::Found;
    };

    /// Replaces the document by the one in the stored text, deciphered first unless cipher is
    /// null. Empty text gives an empty document; text that cannot be read leaves the document
    /// empty and says how it failed.
    ReadResult read(std::string_view stored, const PayloadCipher* cipher);

    /// Gives the document what it lacks: the starting amount of each configured currency, a
    /// player id from newPlayerId, an empty name. Members of the wrong kind are replaced. Stops,
    /// answering false, at a configured currency without an id.
    bool complete(const std::vector<StartingCurrency>& currencies,
                  const std::function<std::string()>& newPlayerId);

    /// The one-line text form of the whole document.
    std::string text() const { return JsonText::write(json_); }
    const Json& json() const { return json_; }

    Funds funds(std::string_view currency) const;
    bool holds(std::string_view currency) const;
    /// amount = the larger of 0 and amount + value; the new amount.
    int increaseFunds(const std::string& currency, int value);
    /// Charges every listed currency that the document holds, or nothing when one of them is
    /// short; listed currencies the document lacks are ignored.
    bool pay(const std::vector<CurrencyAmount>& price);

    /// An upgrade level, 0 when there is none yet.
    int playerData(std::string_view id) const;
    /// level = level + value, kept within int; the new level.
    int increasePlayerData(const std::string& id, int value);

    /// A top-level value as text ("" when missing).
    std::string topText(std::string_view key) const;
    /// Sets a top-level text value; false, with nothing changed, for "Currency" and "Player",
    /// which must stay objects.
    bool setTopText(const std::string& key, const std::string& value);

private:
    Json& objectMember(const char* key);

    Json json_ = Json::object();
};
