/*
 * Runs the services that outlast a single screen: the use timer, card counts, sound and dark-mode
 * settings, and the requests for news and events. Requests pass a gate, CanSend or
 * CanSendAsPlayer, which either lets them go or answers their callback with nothing a frame later.
 * Replies go through readReply to a handler, which checks them before it replaces the data the
 * pages show. Raising an event score takes two requests in turn: the player's entry is fetched,
 * then sent back with a higher value.
 */
#include "data/GameManager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/JsonText.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/ServerReply.hpp"
#include "data/ServerSettings.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Routine.hpp"
#include "engine/Time.hpp"
#include "engine/Tween.hpp"
#include "rewards/Page_Mission.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace {

using Json = JsonText::Json;

// Learn mode 2 is dark from this hour up to the bright hour of the next morning.
constexpr int DarkFromHour = 21;
constexpr int BrightFromHour = 5;

constexpr const char* kDataEmpty = "data empty";
constexpr const char* kDataError = "data error";

const engine::HttpRequests::Headers& eventServerHeaders() {
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const engine::HttpRequests::Headers headers{
        {"User-Agent", GameManager::EventServerUserAgent}};
    return headers;
}

// The manager that the own operations' requests belong to.
GameManager* requestOwner() {
    // A null result tells the caller to drop its request; the reason is logged here.
    GameManager* manager = GameManager::me.get();
    if (manager == nullptr) {
        engine::Log::error("GameManager: the manager does not exist; the request is not sent");
    }
    return manager;
}

// The reply of url said to count as none, and why; the line "data empty" follows.
void logUnusable(const std::string& url, std::string_view problem) {
    engine::Log::error(ServerReply::problemLine(url, problem));
    engine::Log::error(kDataEmpty);
}

// A reply deciphered and parsed into an object that carries a "status". A reply that cannot be
// read is no better than none: both give nothing, after the line "data empty". A failed request
// was logged already; a reply that came but cannot be read is logged here with its reason.
std::optional<Json> readReply(const std::string& url, const std::optional<std::string>& reply) {
    if (!reply) {
        engine::Log::error(kDataEmpty);
        return std::nullopt;
    }
    ServerReply read = ServerReply::read(DBManager::instance.get(), *reply);
    if (!read.json) {
        logUnusable(url, read.problem);
    }
    // After a failed read json is empty, so this same line returns nothing in that case.
    return std::move(read.json);
}

// What a request that was never sent answers, a frame later, as a failed request would.
engine::Routine answerNothing(GameManager::CallBackAction callback) {
    // Waiting a frame keeps the callback from running inside the call that made the request, so
    // callers see the same order as with a real reply.
    co_await engine::nextFrame();
    if (callback) {
        callback(std::nullopt);
    }
}

bool isSuccess(const Json& reply) {
    const Json* status = JsonText::member(reply, "status");
    // A missing status, or one that toInt cannot read and replaces by 0, counts as a failure.
    return status != nullptr && JsonText::toInt(*status, 0) == 1;
}

// The sum held at the largest or smallest number, since the value comes from outside.
long long addClamped(long long value, int by) {
    long long sum = 0;
    // The builtin returns true on overflow. A sum can overflow upward only when by is positive, so
    // its sign picks the limit: the largest value plus 5 stays the largest.
    if (__builtin_add_overflow(value, static_cast<long long>(by), &sum)) {
        return by > 0 ? std::numeric_limits<long long>::max()
                      : std::numeric_limits<long long>::min();
    }
    return sum;
}

}  // namespace

GameManager::GameManager() {
    // Set in the constructor, so the static methods can find the manager before awake and start
    // have run.
    me = this;
}

void GameManager::awake() {
    engine::Time::setTargetFrameRate(ServicesFrameRate);
    object().dontDestroyOnLoad();
}

void GameManager::start() {
    wordAudioArchive = std::make_shared<engine::AssetArchive>();
    const auto archivePath = engine::Platform::packageDir() / WordAudioArchiveFile;
    // A failed open is only logged; the rest of the start-up goes on without the archive.
    if (!wordAudioArchive->open(archivePath.string())) {
        engine::Log::error("cannot open the word audio " + archivePath.string());
    }
    StartUseTimer();
    SetMissingCardCounts();
    // Both skip themselves without the player-data store, which enciphers their payloads.
    SetUpIndexNews();
    // False keeps this request in the background: no loading cover, and no window when the list
    // arrives.
    SetUpEventsInfo(false);
}

void GameManager::StartUseTimer() {
    // A free-standing timer: it keeps counting for the whole run, whatever screen is shown.
    auto timer = ObjectInSceenInfo::getTweener(UseTimerSeconds);
    // Repeats without end; each completed step credits one unit to both the daily and the
    // accumulated use-time mission.
    timer->setLoops(-1);
    timer->onStepComplete([] {
        CreditUseMission(Constants::Mission_Daily_UseTime, 1);
        CreditUseMission(Constants::Mission_Acc_UseTime, 1);
    });
    // Credited once per start, outside the timer. It may come before the mission records are
    // loaded, which CreditUseMission allows for.
    CreditUseMission(Constants::Mission_Cont_Use, 1);
}

void GameManager::CreditUseMission(int id, int val) {
    // Until the records are loaded there is nothing to add to, so the credit waits in heldCredits_
    // and OnMissionRecordsLoaded replays it in order.
    if (missionRecordsLoaded_) {
        Page_Mission::AddMissionValue(id, val);
    } else {
        heldCredits_.emplace_back(id, val);
    }
}

void GameManager::OnMissionRecordsLoaded() {
    missionRecordsLoaded_ = true;
    // The list is moved out first, so the loop runs over a local copy that no later credit can
    // change. The flag is already set, so new credits go straight through, and a second call finds
    // nothing to replay.
    auto held = std::move(heldCredits_);
    heldCredits_.clear();
    for (const auto& [id, val] : held) {
        Page_Mission::AddMissionValue(id, val);
    }
}

void GameManager::SetMissingCardCounts() {
    // Keys are the ids as decimal text, from "0" to Total_Cards - 1. A missing, null or empty-text
    // entry becomes 0; other values stay as they are.
    for (int id = 0; id < Constants::Total_Cards; ++id) {
        const std::string key = std::to_string(id);
        const auto it = cardJSON.find(key);
        if (it == cardJSON.end() || it->is_null() ||
            (it->is_string() && it->get_ref<const std::string&>().empty())) {
            cardJSON[key] = 0;
        }
    }
}

int GameManager::CardCount(int cardId) {
    // Uses find, not the index operator, so asking for an unknown card adds no entry.
    const auto it = cardJSON.find(std::to_string(cardId));
    if (it == cardJSON.end()) {
        return 0;
    }
    constexpr int most = std::numeric_limits<int>::max();
    if (it->is_number_integer()) {
        // Read as 64 bits and clamped before narrowing: -3 gives 0 and 3000000000 gives
        // 2147483647.
        return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, most));
    }
    if (it->is_string()) {
        return ObjectInSceenInfo::CheckValue(it->get<std::string>(), 0, most);
    }
    // Other kinds of value, such as null, a fraction or a list, count as no cards.
    return 0;
}

// The switch in memory changes even without a database; only the storing is skipped.
void GameManager::SetSoundEffectOrMusic(bool isOn, bool isSoundEffect) {
    (isSoundEffect ? openSoundEffect : openMusic) = isOn;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(
            isSoundEffect ? Constants::User_openSoundEffect : Constants::User_openMusic,
            isOn ? "1" : "0");
    }
}

void GameManager::SetMode() {
    // Any learnMode other than 1 and 2 stays bright. The hour is read only when this is called, so
    // mode 2 changes over at the next call, not at the hour itself.
    isDarkMode = false;
    if (learnMode == 1) {
        isDarkMode = true;
    } else if (learnMode == 2) {
        const int hour = engine::LocalClock::now().hour();
        // The dark span crosses midnight, hence "or": 21 to 23 and 0 to 4 are dark, 5 to 20 are
        // bright.
        isDarkMode = hour < BrightFromHour || hour >= DarkFromHour;
    }
}

void GameManager::SaveRecorod(std::string_view activity, std::string_view detail) {
    // Writes a debug line and nothing else.
    engine::Log::debug("SAVE: " + std::string(activity) + " " + std::string(detail));
}

// On true the callback is untouched and the caller hands it to the request. On false it has been
// moved into the delayed empty answer, so the caller must not use it again. Either way it has one
// owner.
bool GameManager::CanSend(engine::Component& owner, const std::string& url,
                          CallBackAction& callback) {
    if (!url.empty()) {
        return true;
    }
    TellOnlineFeaturesOff();
    owner.startRoutine(answerNothing(std::move(callback)));
    return false;
}

// The gate for requests that carry the player's own data. While the store holds data it could not
// read, they are held back even if an address is set; otherwise only the address counts. Plain
// fetches use CanSend and are not affected.
bool GameManager::CanSendAsPlayer(engine::Component& owner, const std::string& url,
                                  CallBackAction& callback) {
    const DBManager* store = DBManager::instance.get();
    if (store == nullptr || !store->holdingStoredData()) {
        return CanSend(owner, url, callback);
    }
    // exchange returns the previous value, so the line is logged once per run while each held
    // request still gets its empty answer.
    if (!std::exchange(uploadsHeldTold_, true)) {
        engine::Log::error(
            "GameManager: the stored player data could not be read, so no ranking, name or event "
            "score is sent this run");
    }
    owner.startRoutine(answerNothing(std::move(callback)));
    return false;
}

void GameManager::TellOnlineFeaturesOff() {
    // Where each address can be set, so that the line says what to do about it.
    const auto setting = [](const char* what, const char* option, const char* variable,
                            const char* member) {
        return std::string(what) + " (" + option + ", " + variable + " or \"" + member + "\" in " +
               DBManager::kSettingsFile + ")";
    };
    std::vector<std::string> missing;
    if (ServerSettings::EventServer().empty()) {
        missing.push_back(setting("the event server", "--event-server",
                                  ServerSettings::kEventServerVariable,
                                  ServerSettings::kEventServerMember));
    }
    if (ServerSettings::SheetEndpoint().empty()) {
        missing.push_back(setting("the news endpoint", "--sheet-endpoint",
                                  ServerSettings::kSheetEndpointVariable,
                                  ServerSettings::kSheetEndpointMember));
    }
    // Both addresses are set, so the empty one came from elsewhere. This is logged each time, and
    // the once-only flag below is left alone.
    if (missing.empty()) {
        engine::Log::error("GameManager: a request without an address is not sent");
        return;
    }
    if (std::exchange(onlineFeaturesOffTold_, true)) {
        return;
    }
    // missing holds one or two entries here, since the empty case has returned.
    std::string line = "online features are off: no address is set for " + missing[0];
    if (missing.size() > 1) {
        line += " nor for " + missing[1];
    }
    engine::Log::debug(line);
}

void GameManager::UploadData(engine::Component& owner, const std::string& userdata,
                             CallBackAction callback) {
    // The gate and the request use this one copy of the address, so what was checked is what is
    // sent.
    const std::string url = ServerSettings::EventServer();
    if (CanSendAsPlayer(owner, url, callback)) {
        engine::HttpRequests::instance().postForm(owner, url, {{UserdataField, userdata}},
                                                  eventServerHeaders(), std::move(callback));
    }
}

void GameManager::GetEventData(engine::Component& owner, const std::string& url,
                               CallBackAction callback) {
    // Uses the plain gate, so events can still be fetched while player uploads are held back.
    if (CanSend(owner, url, callback)) {
        engine::HttpRequests::instance().get(owner, url, eventServerHeaders(), std::move(callback));
    }
}

void GameManager::UploadEventData(engine::Component& owner, const std::string& url,
                                  const std::string& userdata, CallBackAction callback) {
    if (CanSendAsPlayer(owner, url, callback)) {
        engine::HttpRequests::instance().postForm(owner, url, {{UserdataField, userdata}},
                                                  eventServerHeaders(), std::move(callback));
    }
}

void GameManager::GetSheetData(engine::Component& owner, const std::string& userdata,
                               CallBackAction callback) {
    const std::string url = ServerSettings::SheetEndpoint();
    if (CanSend(owner, url, callback)) {
        // The empty braces are the headers: the user agent meant for the event server is not added
        // here.
        engine::HttpRequests::instance().postForm(owner, url, {{UserdataField, userdata}}, {},
                                                  std::move(callback));
    }
}

void GameManager::SetUpIndexNews() {
    const DBManager* store = DBManager::instance.get();
    if (store == nullptr) {
        return;
    }
    if (GameManager* owner = requestOwner()) {
        GetSheetData(*owner, store->GetIndexNews(),
                     [url = ServerSettings::SheetEndpoint()](std::optional<std::string> reply) {
                         OnIndexNews(url, reply);
                     });
    }
}

void GameManager::OnIndexNews(const std::string& url, const std::optional<std::string>& reply) {
    auto news = readReply(url, reply);
    if (!news) {
        return;
    }
    const bool success = isSuccess(*news);
    const Json* date = JsonText::member(*news, "date");
    const Json* items = JsonText::member(*news, "indexnews");
    // Only a success must carry both members. A reply with another status passes and is stored as
    // it is, without raising the news flag.
    if (success && (date == nullptr || items == nullptr || !items->is_array())) {
        // The hub would show news that is not there.
        logUnusable(url, "it is a success without a \"date\" and an \"indexnews\" list");
        return;
    }
    // Copied out before the move below, because date points into the object that is about to be
    // moved from.
    const std::string newsDate = success ? JsonText::toText(*date) : "";
    Page_Index::json_data = std::move(*news);
    // The same date as the one already known leaves the flag as it was; it is not cleared here.
    if (success && newsDate != indexNewsDate) {
        Page_Index::showIndexNews = true;
    }
}

void GameManager::SetUpEventsInfo(bool showLoading) {
    if (!DBManager::instance) {
        return;
    }
    GameManager* owner = requestOwner();
    if (owner == nullptr) {
        return;
    }
    // Opened only after the checks above, because from here on the handler takes the cover away,
    // also when the gate answers without sending.
    if (showLoading) {
        LoadingCoverScript::OpenLoadingCover();
    }
    const std::string url = ServerSettings::EventServerUrl(EventsInfoRequest);
    GetEventData(*owner, url, [url, showLoading](std::optional<std::string> reply) {
        OnEventsInfo(url, reply, showLoading);
    });
}

void GameManager::OnEventsInfo(const std::string& url, const std::optional<std::string>& reply,
                               bool showLoading) {
    auto list = readReply(url, reply);
    if (list && isSuccess(*list)) {
        const Json* events = JsonText::member(*list, "events_info");
        if (events != nullptr && events->is_object()) {
            // events points into list, so nothing may use it after this move.
            Window_Events::json_data = std::move(*list);
            if (showLoading) {
                LoadingCoverScript::CloseLoadingCover();
                UIController::OpenWindow(Constants::events_info);
            }
            return;
        }
        // A success without its list is as good as no reply.
        logUnusable(url, "it is a success without an \"events_info\" object");
    }
    if (showLoading) {
        // Reached when there is no readable reply, no success or no event list. The list held
        // before stays in place, and a background request ends without a sign on screen.
        LoadingCoverScript::LoadingFailAndClose();
    }
}

void GameManager::CheckAndSaveEventValue(const std::string& _type, int _val) {
    const Json* events = JsonText::member(Window_Events::json_data, "events_info");
    if (events == nullptr || !events->is_object()) {
        // Without a list this call only asks for one, in the background; a later call can then
        // find its event.
        SetUpEventsInfo(false);
        return;
    }
    const engine::DateTime now = engine::LocalClock::now();
    std::optional<std::string> eventKey;
    for (const auto& [key, entry] : events->items()) {
        const Json* type = JsonText::member(entry, "type");
        const Json* endText = JsonText::member(entry, "end");
        const auto end =
            endText != nullptr ? engine::DateTime::parse(JsonText::toText(*endText)) : std::nullopt;
        // Checked for each entry visited, whatever its type, so an unreadable end stops the search
        // unless a match came earlier.
        if (!end) {
            engine::Log::error("GameManager: the event \"" + key +
                               "\" has no readable end; the score is not sent");
            return;
        }
        // The first entry of the type that has not ended wins; an end equal to now still counts.
        if (type != nullptr && JsonText::toText(*type) == _type && *end >= now) {
            eventKey = key;
            break;
        }
    }
    if (!eventKey) {
        return;
    }
    const DBManager* store = DBManager::instance.get();
    if (store == nullptr) {
        engine::Log::error("GameManager: the player-data store does not exist; no score sent");
        return;
    }
    if (GameManager* owner = requestOwner()) {
        // First of the two requests: it asks for the player's entry, and the amount to add travels
        // in the callback to OnEventsMe.
        const std::string url = ServerSettings::EventServerUrl(EventsMeRequest);
        UploadEventData(
            *owner, url, store->GetEventdata(*eventKey),
            [url, _val](std::optional<std::string> reply) { OnEventsMe(url, reply, _val); });
    }
}

void GameManager::OnEventsMe(const std::string& url, const std::optional<std::string>& reply,
                             int _val) {
    const auto entry = readReply(url, reply);
    if (!entry) {
        return;
    }
    if (!isSuccess(*entry)) {
        engine::Log::error(kDataError);
        return;
    }
    const Json* own = JsonText::member(*entry, "events_me");
    const Json* value = own != nullptr ? JsonText::member(*own, "value") : nullptr;
    const auto current = value != nullptr ? JsonText::toInteger(*value) : std::nullopt;
    // Without a known current value there is no sum to form, so nothing is sent and the entry on
    // the server is not overwritten.
    if (!current) {
        logUnusable(url, "its \"events_me\" has no whole-number \"value\"");
        return;
    }
    // The whole entry goes back with its value raised, in the text form of the payloads. A reply
    // was read, so the manager that owns the request and the store that deciphered it exist.
    Json raised = *own;
    // Sent as text: a value of 120 raised by 5 goes out as "125", and the other members of the
    // entry go back unchanged.
    raised["value"] = std::to_string(addClamped(*current, _val));
    // Second request: it passes the CanSendAsPlayer gate again, so it is also dropped if uploads
    // are held by then.
    UploadEventData(*me, ServerSettings::EventServerUrl(EventsRequest),
                    DBManager::instance->Encrypt(JsonText::write(raised)));
}
