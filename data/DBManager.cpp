/*
 * Keeps the player's document in memory and writes it back as one preference text after a change.
 * The constructor picks the store key, Init loads the document, and the static accessors then
 * reach the store through instance, change document_ and call Save, which flushes and raises
 * updatedDataEvent. When stored data must not be overwritten, a flag turns the writes off for the
 * rest of the run while the accessors go on working in memory. The same cipher wraps the server
 * payloads, small JSON objects filled from the document and the learner's totals.
 */
#include "data/DBManager.hpp"

#include <cstdlib>
#include <random>

#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/Preferences.hpp"

namespace {

// The key the store uses unless one is configured; the servers must use the same.
constexpr const char* kDefaultStoreKey = "Qu1llm3r";

// Values of the payload member TP, which tells the request kinds apart. They are sent as text, not
// as JSON numbers.
constexpr const char* kTypeRanking = "0";
constexpr const char* kTypeNameUpdate = "1";
constexpr const char* kTypeNews = "30";
constexpr const char* kTypeIndexNews = "50";

PayloadCipher configuredCipher() {
    // The built-in key is a valid DES key, and ConfiguredStoreKey only hands out valid keys.
    return *PayloadCipher::withKey(DBManager::ConfiguredStoreKey());
}

// 32 lower-case hexadecimal digits from the system's random source, so that two installs never
// share an id whatever the game's own seed.
std::string newPlayerId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        // One 32-bit draw gives eight digits, lowest four bits first, so four draws make the 32. A
        // draw of 0x1A2, for example, is written as "2a100000".
        std::uint32_t bits = source();
        for (int digit = 0; digit < 8; ++digit) {
            id += kHex[bits & 0xF];
            bits >>= 4;
        }
    }
    return id;
}

// A missing file, a missing member and a member that is no string all quietly give none; only a
// file that cannot be read as a JSON object is logged.
std::optional<std::string> keyFromSettingsFile() {
    const auto path = engine::Platform::packageDir() / DBManager::kSettingsFile;
    if (!engine::Files::exists(path)) {
        return std::nullopt;
    }
    const auto bytes = engine::Files::readAll(path);
    const auto settings = bytes ? JsonText::parseObject(std::string_view(
                                      reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                                : std::nullopt;
    if (!settings) {
        engine::Log::error("DBManager: " + path.string() + " is not a JSON object; ignored");
        return std::nullopt;
    }
    const auto* key = JsonText::member(*settings, DBManager::kSettingsKeyMember);
    if (key == nullptr || !key->is_string()) {
        return std::nullopt;
    }
    return key->get<std::string>();
}

// The learner's totals that the ranking carries; without the database service (a store made on
// its own) the two database counts are 0.
struct RankingValues {
    int starNum = 0;
    int correctNum = 0;
    int totalDefeats = 0;
};

// The defeats come from a static of GameManager, so they are filled in even when the database
// service is absent.
RankingValues CurrentRankingValues() {
    RankingValues values;
    if (const DataBaseScript* database = DataBaseScript::me.get()) {
        values.starNum = database->GetStarNum();
        values.correctNum = database->GetCorrectNum();
    }
    values.totalDefeats = GameManager::totalDefeats;
    return values;
}

// The static accessors go through here. A null result has already been logged, so callers only
// have to answer with a neutral value such as 0, false or an empty list.
DBManager* store() {
    DBManager* manager = DBManager::instance.get();
    if (manager == nullptr) {
        engine::Log::error("DBManager: the player-data store does not exist");
    }
    return manager;
}

}  // namespace

DBManager::DBManager() : cipher_(configuredCipher()) {}

std::string DBManager::ConfiguredStoreKey() {
    std::optional<std::string> key;
    std::string source;
    // A variable that is set but empty counts as not set, so the settings file is still asked.
    if (const char* variable = std::getenv(kKeyVariable); variable != nullptr && *variable != 0) {
        key = variable;
        source = kKeyVariable;
    } else if ((key = keyFromSettingsFile())) {
        source = kSettingsFile;
    }
    if (!key) {
        return kDefaultStoreKey;
    }
    // A configured key that DES cannot use leads straight to the built-in one: a bad key in the
    // environment variable does not make the settings file the next choice. The source is named in
    // the log, the key itself is not.
    if (!PayloadCipher::withKey(*key)) {
        engine::Log::error("DBManager: the store key from " + source +
                           " is not 8 bytes usable by DES; using the built-in key");
        return kDefaultStoreKey;
    }
    return *key;
}

// The instance is set first because loading ends in a save that raises updatedDataEvent, and a
// listener that calls a static accessor must already find the store.
void DBManager::Init() {
    instance = this;
    LoadDocument();
    GameManager::SaveRecorod("START", "");
}

void DBManager::LoadDocument() {
    if (!memoryOnly) {
        if (engine::Preferences::fileUnreadable()) {
            HoldStoredData("the preferences file cannot be read");
        } else if (engine::Preferences::hasKey(kPreferenceKey)) {
            const std::string stored = engine::Preferences::getString(kPreferenceKey);
            // With encrypt off the document is read without a cipher, matching Save, which then
            // writes plain text. Changing the setting between runs therefore changes how the same
            // preference is read.
            const auto result = document_.read(stored, encrypt ? &cipher_ : nullptr);
            if (result == PlayerDocument::ReadResult::Unreadable) {
                // Perhaps written under another store key: sound data that a later launch with
                // the right key reads again, so it must stay where it is.
                KeepCopyOfStoredData(stored, "cannot be read");
                HoldStoredData("the stored player data cannot be read");
            } else if (result == PlayerDocument::ReadResult::Broken &&
                       !KeepCopyOfStoredData(stored, "is broken")) {
                HoldStoredData("the stored player data is broken and no copy of it could be kept");
            }
        }
    }
    // This runs for a document just read as well as for a fresh one. On failure the method leaves
    // before the save, so nothing is written and no event is raised.
    if (!document_.complete(currencies, newPlayerId)) {
        engine::Log::error("DBManager: a configured currency has no id; the store is not set up");
        return;
    }
    // The first save also stores what was just filled in, such as a new player id. If the stored
    // data is being held, it only raises the event.
    Save("");
}

void DBManager::HoldStoredData(const std::string& reason) {
    // A fresh document written over data that could not be read would lose it for good; this
    // run keeps its changes in memory instead.
    holdingStoredData_ = true;
    engine::Log::error("DBManager: " + reason +
                       "; it is left as it is and this run's changes are not stored");
    DataBaseScript::NotifyCannotSave();
}

bool DBManager::KeepCopyOfStoredData(const std::string& stored, const std::string& problem) {
    for (int number = 0; number < kUnreadableCopies; ++number) {
        const std::string key = UnreadableCopyKey(number);
        // A slot that already holds the same text is reused, so launching again and again with the
        // same bad data does not use up the five slots. A slot with other text is passed over: if
        // "data.bad" is taken, the copy goes to "data.bad.1".
        if (engine::Preferences::hasKey(key)) {
            if (engine::Preferences::getString(key) == stored) {
                engine::Log::error("DBManager: the stored player data " + problem +
                                   "; a copy was kept aside as \"" + key + "\" before");
                return true;
            }
            continue;
        }
        engine::Preferences::setString(key, stored);
        // A copy that did not reach the disk does not count as kept. Its key is removed again and
        // the search ends, and the false result makes LoadDocument hold broken data instead of
        // overwriting it.
        if (!engine::Preferences::flush()) {
            engine::Preferences::deleteKey(key);
            break;
        }
        engine::Log::error("DBManager: the stored player data " + problem +
                           "; a copy is kept aside as \"" + key + "\"");
        return true;
    }
    engine::Log::error("DBManager: the stored player data " + problem +
                       " and no copy of it could be kept (\"" + UnreadableCopyKey(0) + "\" to \"" +
                       UnreadableCopyKey(kUnreadableCopies - 1) + "\" are taken or unwritable)");
    return false;
}

// Number 0 gives the bare key "data.bad" and number 3 gives "data.bad.3".
std::string DBManager::UnreadableCopyKey(int number) {
    std::string key = kUnreadablePreferenceKey;
    return number == 0 ? key : key + "." + std::to_string(number);
}

void DBManager::Save(const std::string& key) {
    if (!memoryOnly && !holdingStoredData_) {
        const std::string text = document_.text();
        engine::Preferences::setString(kPreferenceKey, encrypt ? Encrypt(text) : text);
        if (!engine::Preferences::flush()) {
            engine::Log::error("DBManager: the player data could not be written");
            DataBaseScript::NotifyCannotSave();
        }
    }
    // Listeners are told even when the write was skipped or failed, because the document in memory
    // has changed and what they show must follow it.
    updatedDataEvent.invoke(key);
}

// A failed lookup is only logged. The caller gets the amount that came with it and cannot tell it
// from a real balance.
int DBManager::GetFunds(const std::string& currency) {
    DBManager* manager = store();
    if (manager == nullptr) {
        return 0;
    }
    const auto funds = manager->document_.funds(currency);
    switch (funds.lookup) {
        case PlayerDocument::FundsLookup::NoCurrencies:
            engine::Log::error("Couldn't get funds, no currency specified.");
            break;
        case PlayerDocument::FundsLookup::UnknownCurrency:
            engine::Log::error("Couldn't get funds, currency: '" + currency + "' not found.");
            break;
        case PlayerDocument::FundsLookup::Found:
            break;
    }
    return funds.amount;
}

int DBManager::IncreaseFunds(const std::string& currency, int value) {
    DBManager* manager = store();
    if (manager == nullptr) {
        return 0;
    }
    const int amount = manager->document_.increaseFunds(currency, value);
    manager->Save("");
    return amount;
}

std::vector<std::pair<std::string, int>> DBManager::GetCurrencies() {
    std::vector<std::pair<std::string, int>> held;
    if (DBManager* manager = store()) {
        for (const auto& currency : manager->currencies) {
            // A configured currency that the document lacks is left out without a log entry,
            // unlike in GetFunds.
            const auto funds = manager->document_.funds(currency.id);
            if (funds.lookup == PlayerDocument::FundsLookup::Found) {
                held.emplace_back(currency.id, funds.amount);
            }
        }
    }
    return held;
}

bool DBManager::VerifyVirtualPurchase(const std::vector<CurrencyAmount>& virtualPrice) {
    DBManager* manager = store();
    // The whole price is paid in one call on the document, and only a successful payment is saved.
    // The false result does not say whether the store was absent or the funds were short.
    if (manager == nullptr || !manager->document_.pay(virtualPrice)) {
        return false;
    }
    manager->Save("");
    return true;
}

int DBManager::GetPlayerData(const std::string& id) {
    DBManager* manager = store();
    return manager != nullptr ? manager->document_.playerData(id) : 0;
}

int DBManager::IncreasePlayerData(const std::string& id, int value) {
    DBManager* manager = store();
    if (manager == nullptr) {
        return 0;
    }
    const int level = manager->document_.increasePlayerData(id, value);
    // The id is passed on as the event key, so listeners can tell which upgrade changed.
    manager->Save(id);
    return level;
}

bool DBManager::RealReward(const std::string& type, int value) {
    // The reward type is used directly as the currency id, so this test keeps other texts from
    // reaching IncreaseFunds.
    if (type != Constants::IGC_gold && type != Constants::IGC_diamond) {
        return false;
    }
    IncreaseFunds(type, value);
    return true;
}

std::string DBManager::GetMyData(const std::string& key) const {
    return document_.topText(key);
}

void DBManager::SetMyData(const std::string& key, const std::string& value) {
    // When the document refuses the text, nothing is saved and no event is raised.
    if (!document_.setTopText(key, value)) {
        engine::Log::error("DBManager: \"" + key + "\" holds an object and cannot be set to text");
        return;
    }
    Save(key);
}

std::string DBManager::Encrypt(std::string_view text) const {
    return cipher_.encrypt(text);
}

std::optional<std::string> DBManager::Decrypt(std::string_view text) const {
    return cipher_.decrypt(text);
}

// A reply must pass both steps: text that does not decipher is never parsed, and valid JSON that
// is not an object, such as a list, also gives none.
std::optional<DBManager::Json> DBManager::DecryptReply(std::string_view reply) const {
    const auto text = Decrypt(reply);
    return text ? JsonText::parseObject(*text) : std::nullopt;
}

std::string DBManager::UserdataText(bool isNameUpdate, const std::string& dbid,
                                    const std::string& name, int starNum, int correctNum,
                                    int totalDefeats) {
    Json payload = Json::object();
    payload["TP"] = isNameUpdate ? kTypeNameUpdate : kTypeRanking;
    payload["dbid"] = dbid;
    payload["name"] = name;
    // The counts travel as text, so 7 stars are sent as "7" and not as a bare number.
    payload["star_num"] = std::to_string(starNum);
    payload["correct_num"] = std::to_string(correctNum);
    payload["total_defeats"] = std::to_string(totalDefeats);
    return JsonText::write(payload);
}

std::string DBManager::EventdataText(const std::string& dbid, const std::string& name,
                                     const std::string& eventKey) {
    Json payload = Json::object();
    payload["dbid"] = dbid;
    payload["name"] = name;
    payload["event"] = eventKey;
    return JsonText::write(payload);
}

// The values are gathered anew at each call, so the payload carries the totals of that moment. The
// same fields are sent for a ranking and a name update; only TP differs.
std::string DBManager::GetUserdata(bool isNameUpdate) const {
    const RankingValues values = CurrentRankingValues();
    return Encrypt(UserdataText(isNameUpdate, GetMyData(PlayerDocument::kDbid),
                                GetMyData(PlayerDocument::kName), values.starNum, values.correctNum,
                                values.totalDefeats));
}

std::string DBManager::GetEventdata(const std::string& eventKey) const {
    return Encrypt(EventdataText(GetMyData(PlayerDocument::kDbid), GetMyData(PlayerDocument::kName),
                                 eventKey));
}

// The news requests carry nothing but TP, so they do not tell the server which player is asking.
std::string DBManager::GetNews() const {
    return Encrypt(JsonText::write(Json::object({{"TP", kTypeNews}})));
}

std::string DBManager::GetIndexNews() const {
    return Encrypt(JsonText::write(Json::object({{"TP", kTypeIndexNews}})));
}
