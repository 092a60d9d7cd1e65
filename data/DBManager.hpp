#pragma once
// The player-data store: currencies, upgrade levels, player id and name in one enciphered
// preference "data", written whole on every change; and the cipher and payloads of the server
// requests.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Constants.hpp"
#include "data/JsonText.hpp"
#include "data/PayloadCipher.hpp"
#include "data/PlayerDocument.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Listeners.hpp"

class DBManager : public engine::Component {
public:
    using Json = JsonText::Json;
    using CurrencyAmount = PlayerDocument::CurrencyAmount;

    /// The preference that holds the document, and where copies of unreadable ones are kept:
    /// "data.bad", then "data.bad.1" up to "data.bad.4", none ever written over.
    static constexpr const char* kPreferenceKey = "data";
    static constexpr const char* kUnreadablePreferenceKey = "data.bad";
    static constexpr int kUnreadableCopies = 5;
    static std::string UnreadableCopyKey(int number);
    /// The store key comes from this environment variable, else from "cipherKey" in this file of
    /// the package folder, else it is the built-in key.
    static constexpr const char* kKeyVariable = "QUILLMERE_CIPHER_KEY";
    static constexpr const char* kSettingsFile = "settings.json";
    static constexpr const char* kSettingsKeyMember = "cipherKey";

    static inline engine::Handle<DBManager> instance;
    /// Raised after every write with the key the write was about ("" for currencies and start).
    static inline engine::Listeners<const std::string&> updatedDataEvent;

    // Settings of the resource, read when the store starts.
    bool encrypt = true;
    bool memoryOnly = false;
    std::vector<PlayerDocument::StartingCurrency> currencies{{Constants::IGC_gold, 200},
                                                             {Constants::IGC_diamond, 5}};

    DBManager();

    /// Sets instance, loads or creates the document and writes it, then logs the start.
    void Init();

    const Json& gameData() const { return document_.json(); }
    /// The stored data could not be read, so this run never writes over it.
    bool holdingStoredData() const { return holdingStoredData_; }

    static int GetFunds(const std::string& currency);
    /// The larger of 0 and amount + value, written at once; the new amount.
    static int IncreaseFunds(const std::string& currency, int value);
    /// Each configured currency that the document holds, in configured order.
    static std::vector<std::pair<std::string, int>> GetCurrencies();
    /// Pays a price in currencies: false, charging nothing, when one held currency is short.
    static bool VerifyVirtualPurchase(const std::vector<CurrencyAmount>& virtualPrice);
    /// An upgrade level ("hero0_level" ...), 0 when never bought.
    static int GetPlayerData(const std::string& id);
    static int IncreasePlayerData(const std::string& id, int value);
    /// Credits "gold" or "diamond" and answers true; any other type grants nothing.
    static bool RealReward(const std::string& type, int value);

    std::string GetMyData(const std::string& key) const;
    void SetMyData(const std::string& key, const std::string& value);

    std::string Encrypt(std::string_view text) const;
    /// None when the text does not decipher.
    std::optional<std::string> Decrypt(std::string_view text) const;
    /// A server reply deciphered and parsed; none when either fails, which handlers treat as no
    /// reply at all.
    std::optional<Json> DecryptReply(std::string_view reply) const;

    // Request payloads, enciphered.
    std::string GetUserdata(bool isNameUpdate) const;
    std::string GetEventdata(const std::string& eventKey) const;
    std::string GetNews() const;
    std::string GetIndexNews() const;

    /// The ranking or name-update payload before enciphering.
    static std::string UserdataText(bool isNameUpdate, const std::string& dbid,
                                    const std::string& name, int starNum, int correctNum,
                                    int totalDefeats);
    static std::string EventdataText(const std::string& dbid, const std::string& name,
                                     const std::string& eventKey);

    /// The store key as configured; never logged.
    static std::string ConfiguredStoreKey();

protected:
    void awake() override { Init(); }

private:
    void Save(const std::string& key);
    void LoadDocument();
    void HoldStoredData(const std::string& reason);
    /// Keeps the stored text under the first free copy key (or finds it kept already); false
    /// when no copy could be kept.
    bool KeepCopyOfStoredData(const std::string& stored, const std::string& problem);

    PlayerDocument document_;
    PayloadCipher cipher_;
    bool holdingStoredData_ = false;
};
