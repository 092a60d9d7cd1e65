/*
 * Plays an event server in memory: players with three totals, events, and per event a list of
 * entries. The constructor maps requests to handlers, which look up or change that state and build
 * the JSON reply; rankings are computed afresh from the lists for each reply. Handlers already run
 * under stateMutex_, so the private methods take no lock, while the public methods that touch the
 * state lock it themselves. The mutex is not recursive, so a private method must not call one of
 * those.
 */
#include "tests/support/FakeEventServer.hpp"

#include <algorithm>
#include <utility>

namespace testing_support {
namespace {

using Json = FakeEndpoint::Json;

// A refusal is still an enciphered HTTP 200 reply with status 0; the 404 of the base class is for
// handlers that return none.
Json failed() {
    return Json::object({{"status", 0}});
}

// A missing key reads as "", just as number reads it as 0, so the callers need no check of their
// own.
std::string text(const Json& payload, const char* key) {
    const Json* value = JsonText::member(payload, key);
    return value != nullptr ? JsonText::toText(*value) : "";
}

int number(const Json& payload, const char* key) {
    const Json* value = JsonText::member(payload, key);
    return value != nullptr ? JsonText::toInt(*value) : 0;
}

// Competition places: 1 + the number of strictly better values (50, 40, 40, 30 -> 1, 2, 2, 4).
template <class Range, class Value>
int placeOf(const Range& range, int value, Value valueOf) {
    // The value need not be in the range itself: an empty range gives place 1, and an equal value
    // in it does not count as better.
    int better = 0;
    for (const auto& item : range) {
        better += valueOf(item) > value ? 1 : 0;
    }
    return better + 1;
}

// Rows {"dbid", "name", "num"}, best first, equal values in order of arrival.
template <class Item, class Value>
Json rows(std::vector<Item> items, Value valueOf) {
    // The items come in by value, so sorting leaves the server's own list in order of arrival. The
    // comparison must stay strict (> and not >=), as the sort requires.
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return valueOf(a) > valueOf(b); });
    Json list = Json::array();
    for (const Item& item : items) {
        if (list.size() == FakeEventServer::kRankingRows) {
            break;
        }
        list.push_back(
            Json::object({{"dbid", item.dbid}, {"name", item.name}, {"num", valueOf(item)}}));
    }
    return list;
}

}  // namespace

FakeEventServer::FakeEventServer(const std::string& key) : FakeEndpoint(key) {
    const std::string base = kBasePath;
    handle("POST", base, [this](const FakeRequest& request) -> std::optional<Json> {
        const auto payload = payloadObject(request);
        if (!payload) {
            return failed();
        }
        FakePlayer me{text(*payload, "dbid"), text(*payload, "name")};
        const std::string type = text(*payload, "TP");
        // The iterator is only used before players_ grows, since push_back may invalidate it.
        auto known = std::find_if(players_.begin(), players_.end(),
                                  [&](const FakePlayer& p) { return p.dbid == me.dbid; });
        // Type "1" uploads only the name: a known player keeps the totals, a new one starts with
        // zeros.
        if (type == "1") {
            if (known != players_.end()) {
                known->name = me.name;
            } else {
                players_.push_back(me);
            }
            return Json::object({{"status", 1}});
        }
        // A missing TP reads as "" and is refused here too.
        if (type != "0") {
            return failed();
        }
        // Type "0" replaces the whole record, so a total left out of the payload becomes 0. The
        // record is stored before the ranking is made, so the player appears in the lists and
        // places of the reply.
        me.starNum = number(*payload, "star_num");
        me.correctNum = number(*payload, "correct_num");
        me.totalDefeats = number(*payload, "total_defeats");
        if (known != players_.end()) {
            *known = me;
        } else {
            players_.push_back(me);
        }
        return ranking(me);
    });
    handle("GET", base + "events_info",
           [this](const FakeRequest&) -> std::optional<Json> { return eventsInfo(); });
    using Answer = std::optional<Json> (FakeEventServer::*)(const Json&);
    // One member pointer type serves the four answers, so they share a signature, and the common
    // checks stand once in the loop below.
    const std::pair<const char*, Answer> eventRequests[] = {
        {"events_me", &FakeEventServer::ownEntry},
        {"events", &FakeEventServer::score},
        {"events_data", &FakeEventServer::eventRanking},
        {"events_reward", &FakeEventServer::reward},
    };
    for (const auto& [name, answer] : eventRequests) {
        // The handler outlives this loop and the table, so it keeps its own copies of the name and
        // the pointer.
        handle("POST", base + name,
               [this, request = std::string(name),
                answer](const FakeRequest& seen) -> std::optional<Json> {
                   const auto payload = payloadObject(seen);
                   // A request set to fail is refused before welcome, so it enters no newcomer.
                   // Otherwise welcome comes before the answer, and a newcomer's first reply
                   // already holds the new entry.
                   if (!payload || failing(request)) {
                       return failed();
                   }
                   welcome(*payload);
                   return (this->*answer)(*payload);
               });
    }
    // Comes last, because requests can arrive from here on and need the routes in place.
    listen();
}

FakeEventServer::~FakeEventServer() {
    // The server thread must end before players_, events_ and entries_ are destroyed, as the
    // handlers use them.
    stop();
}

std::string FakeEventServer::baseUrl() const {
    return origin() + kBasePath;
}

void FakeEventServer::addPlayer(const FakePlayer& player) {
    std::lock_guard lock(stateMutex_);
    // Appends without looking for the same dbid; player() and the uploads then find the first
    // match.
    players_.push_back(player);
}

std::optional<FakePlayer> FakeEventServer::player(const std::string& dbid) const {
    std::lock_guard lock(stateMutex_);
    for (const FakePlayer& p : players_) {
        if (p.dbid == dbid) {
            return p;
        }
    }
    return std::nullopt;
}

void FakeEventServer::addEvent(const FakeEvent& event) {
    std::lock_guard lock(stateMutex_);
    events_.push_back(event);
}

void FakeEventServer::setEventValue(const std::string& eventKey, const std::string& dbid,
                                    const std::string& name, int value) {
    // The event key is not checked against the known events, so values can be set before addEvent.
    // A known entry keeps its rewarded flag.
    std::lock_guard lock(stateMutex_);
    if (Entry* entry = findEntry(eventKey, dbid)) {
        entry->name = name;
        entry->value = value;
    } else {
        entries_[eventKey].push_back({dbid, name, value});
    }
}

std::optional<int> FakeEventServer::eventValue(const std::string& eventKey,
                                               const std::string& dbid) const {
    std::lock_guard lock(stateMutex_);
    const Entry* entry = findEntry(eventKey, dbid);
    // None means no entry, which differs from an entry with value 0.
    return entry != nullptr ? std::optional<int>(entry->value) : std::nullopt;
}

void FakeEventServer::setRewarded(const std::string& eventKey, const std::string& dbid) {
    std::lock_guard lock(stateMutex_);
    // Without an entry nothing happens; setEventValue has to come first.
    if (Entry* entry = findEntry(eventKey, dbid)) {
        entry->rewarded = true;
    }
}

bool FakeEventServer::rewarded(const std::string& eventKey, const std::string& dbid) const {
    std::lock_guard lock(stateMutex_);
    const Entry* entry = findEntry(eventKey, dbid);
    return entry != nullptr && entry->rewarded;
}

Json FakeEventServer::ranking(const FakePlayer& me) const {
    const auto stars = [](const FakePlayer& p) { return p.starNum; };
    const auto correct = [](const FakePlayer& p) { return p.correctNum; };
    const auto defeats = [](const FakePlayer& p) { return p.totalDefeats; };
    // Places count all the players, while the lists stop at kRankingRows: with 150 players, the
    // one in place 120 gets that place but no row.
    return Json::object({
        {"status", 1},
        {"profile", Json::array({me.name, me.starNum, me.correctNum, me.totalDefeats})},
        {"me", Json::array({me.dbid, placeOf(players_, me.starNum, stars),
                            placeOf(players_, me.correctNum, correct),
                            placeOf(players_, me.totalDefeats, defeats)})},
        {"star_num", rows(players_, stars)},
        {"correct_num", rows(players_, correct)},
        {"total_defeats", rows(players_, defeats)},
    });
}

Json FakeEventServer::eventsInfo() const {
    Json info = Json::object();
    for (const FakeEvent& e : events_) {
        // The key names the member, so of two events with the same key the later one is reported,
        // whereas findEvent returns the earlier.
        info[e.key] = Json::object({{"name", e.name},
                                    {"start", e.start},
                                    {"end", e.end},
                                    {"type", e.type},
                                    {"reward_type", e.rewardType},
                                    {"reward_value", e.rewardValue},
                                    {"reward_num", e.rewardNum},
                                    {"is_show", e.isShow},
                                    {"is_end", e.isEnd}});
    }
    return Json::object({{"status", 1}, {"events_info", info}});
}

void FakeEventServer::failRequest(const std::string& request) {
    std::lock_guard lock(stateMutex_);
    // Nothing removes a name again, so the request fails for the rest of the server's life.
    failing_.insert(request);
}

bool FakeEventServer::failing(const std::string& request) const {
    return failing_.count(request) != 0;
}

void FakeEventServer::welcome(const Json& payload) {
    const std::string key = text(payload, "event");
    const std::string dbid = text(payload, "dbid");
    const FakeEvent* event = findEvent(key);
    // With newcomerValue 5, a stranger's first request enters them at 5. If that request is a
    // score of 9, the answer then overwrites the 5; later requests find the entry and leave it
    // alone. A payload without a dbid enters nobody.
    if (event != nullptr && event->newcomerValue && !dbid.empty() &&
        findEntry(key, dbid) == nullptr) {
        entries_[key].push_back({dbid, text(payload, "name"), *event->newcomerValue});
    }
}

std::optional<Json> FakeEventServer::ownEntry(const Json& payload) {
    const std::string key = text(payload, "event");
    if (findEvent(key) == nullptr) {
        return failed();
    }
    const std::string dbid = text(payload, "dbid");
    const Entry* entry = findEntry(key, dbid);
    // The name is echoed from the payload and not taken from the entry. A player without an entry
    // gets value 0, not a failure.
    return Json::object({{"status", 1},
                         {"events_me", Json::object({{"dbid", dbid},
                                                     {"name", text(payload, "name")},
                                                     {"event", key},
                                                     {"value", entry ? entry->value : 0}})}});
}

std::optional<Json> FakeEventServer::score(const Json& payload) {
    const std::string key = text(payload, "event");
    if (findEvent(key) == nullptr) {
        return failed();
    }
    const std::string dbid = text(payload, "dbid");
    const int value = number(payload, "value");
    if (Entry* entry = findEntry(key, dbid)) {
        entry->name = text(payload, "name");
        // The value replaces the old one and is not added to it: 12 followed by 7 leaves 7.
        entry->value = value;
    } else {
        entries_[key].push_back({dbid, text(payload, "name"), value});
    }
    return Json::object({{"status", 1}});
}

std::optional<Json> FakeEventServer::eventRanking(const Json& payload) {
    const std::string key = text(payload, "event");
    if (findEvent(key) == nullptr) {
        return failed();
    }
    const std::string dbid = text(payload, "dbid");
    const Entry* entry = findEntry(key, dbid);
    const int value = entry != nullptr ? entry->value : 0;
    const auto it = entries_.find(key);
    // A named empty list, so that the reference below binds to an existing object in both cases
    // and copies no entries.
    const std::vector<Entry> none;
    const auto& all = it != entries_.end() ? it->second : none;
    return Json::object({
        {"status", 1},
        {"profile", Json::array({text(payload, "name"), value})},
        // A player who has not taken part has no place.
        {"me", Json::array({dbid, entry != nullptr ? eventPlace(key, value) : 0})},
        {"event_num", rows(all, [](const Entry& e) { return e.value; })},
        {"is_rewarded", entry != nullptr && entry->rewarded},
    });
}

std::optional<Json> FakeEventServer::reward(const Json& payload) {
    const std::string key = text(payload, "event");
    const FakeEvent* event = findEvent(key);
    Entry* entry = findEntry(key, text(payload, "dbid"));
    // The null checks must come before the two tests that read the event and the entry. With
    // rewardNum 3, the values 50, 40, 40, 30 give places 1, 2, 2, 4, so the last player is
    // refused; with 50, 40, 30, 30 both players at 30 are third and are rewarded.
    if (event == nullptr || entry == nullptr || !event->isEnd ||
        eventPlace(key, entry->value) > event->rewardNum) {
        return failed();
    }
    // The reply carries the flag as it was before this request: false on the first claim, true on
    // a repeated one, which still has status 1.
    const bool before = entry->rewarded;
    entry->rewarded = true;
    return Json::object({{"status", 1}, {"is_rewarded", before}});
}

// The pointer leads into events_ and holds only until another event is added, so use it under the
// same lock and do not keep it.
const FakeEvent* FakeEventServer::findEvent(const std::string& key) const {
    for (const FakeEvent& e : events_) {
        if (e.key == key) {
            return &e;
        }
    }
    return nullptr;
}

FakeEventServer::Entry* FakeEventServer::findEntry(const std::string& eventKey,
                                                   const std::string& dbid) {
    // as_const selects the const overload; without it this method would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<Entry*>(std::as_const(*this).findEntry(eventKey, dbid));
}

const FakeEventServer::Entry* FakeEventServer::findEntry(const std::string& eventKey,
                                                         const std::string& dbid) const {
    // find, unlike operator[], adds no empty list for an unknown event and works on a const map.
    const auto it = entries_.find(eventKey);
    if (it == entries_.end()) {
        return nullptr;
    }
    for (const Entry& e : it->second) {
        if (e.dbid == dbid) {
            return &e;
        }
    }
    return nullptr;
}

int FakeEventServer::eventPlace(const std::string& eventKey, int value) const {
    const auto it = entries_.find(eventKey);
    if (it == entries_.end()) {
        // Nobody is better in an event without entries, which matches placeOf on an empty list.
        return 1;
    }
    return placeOf(it->second, value, [](const Entry& e) { return e.value; });
}

}  // namespace testing_support
