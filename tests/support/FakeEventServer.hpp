#pragma once
// A loopback event server: the ranking and name upload on the base path "/api/kpr/", and the
// events list, own entry, score, event ranking and reward requests below it, answered as the game
// reads them.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/FakeEndpoint.hpp"

namespace testing_support {

struct FakePlayer {
    std::string dbid;
    std::string name;
    int starNum = 0;
    int correctNum = 0;
    int totalDefeats = 0;
};

struct FakeEvent {
    std::string key;
    std::string name;
    std::string start;  // "yyyy-MM-dd HH:mm:ss"
    std::string end;
    std::string type;  // "correct_num", "star_num" or "total_defeats"
    std::string rewardType = "gold";
    int rewardValue = 100;
    int rewardNum = 3;
    bool isShow = true;
    bool isEnd = false;
    /// A player the event does not know yet joins it with this value at the first request about
    /// it, so that someone trying the game by hand has a place in it; none: strangers stay out.
    std::optional<int> newcomerValue;
};

class FakeEventServer : public FakeEndpoint {
public:
    static constexpr const char* kBasePath = "/api/kpr/";
    static constexpr const char* kUserAgent =
        "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/84.0.4147.125 Safari/537.36";
    /// Rows a ranking carries at most.
    static constexpr std::size_t kRankingRows = 100;

    explicit FakeEventServer(const std::string& key = kTestCipherKey);
    ~FakeEventServer() override;

    /// The address the game is given: "http://127.0.0.1:port/api/kpr/".
    std::string baseUrl() const;

    void addPlayer(const FakePlayer& player);
    std::optional<FakePlayer> player(const std::string& dbid) const;

    /// Events are listed in the order they were added.
    void addEvent(const FakeEvent& event);
    void setEventValue(const std::string& eventKey, const std::string& dbid,
                       const std::string& name, int value);
    std::optional<int> eventValue(const std::string& eventKey, const std::string& dbid) const;
    void setRewarded(const std::string& eventKey, const std::string& dbid);
    bool rewarded(const std::string& eventKey, const std::string& dbid) const;

    /// From now on the request of that name below the base path ("events_data", ...) answers
    /// {"status": 0}, whatever it asks.
    void failRequest(const std::string& request);

private:
    struct Entry {
        std::string dbid;
        std::string name;
        int value = 0;
        bool rewarded = false;
    };

    Json ranking(const FakePlayer& me) const;
    Json eventsInfo() const;
    std::optional<Json> ownEntry(const Json& payload);
    std::optional<Json> score(const Json& payload);
    std::optional<Json> eventRanking(const Json& payload);
    std::optional<Json> reward(const Json& payload);
    const FakeEvent* findEvent(const std::string& key) const;
    Entry* findEntry(const std::string& eventKey, const std::string& dbid);
    /// Enters a newcomer of the payload in its event, when that event takes newcomers.
    void welcome(const Json& payload);
    bool failing(const std::string& request) const;
    const Entry* findEntry(const std::string& eventKey, const std::string& dbid) const;
    int eventPlace(const std::string& eventKey, int value) const;

    std::vector<FakePlayer> players_;
    std::vector<FakeEvent> events_;
    std::map<std::string, std::vector<Entry>> entries_;  // by event key, in order of arrival
    std::set<std::string> failing_;
};

}  // namespace testing_support
