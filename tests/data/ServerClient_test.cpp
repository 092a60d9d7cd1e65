// The server client of GameManager against the loopback event server and news endpoint: what each
// request sends, the hub news and the events list it caches, the event-score upload, every kind
// of failed reply reaching the handlers as nothing, and where the addresses come from.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/PayloadCipher.hpp"
#include "data/ServerSettings.hpp"
#include "engine/HttpRequests.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Preferences.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/Page_Index.hpp"
#include "tests/support/FakeEventServer.hpp"
#include "tests/support/FakeSheetEndpoint.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using testing_support::FakeEndpoint;
using testing_support::FakeEvent;
using testing_support::FakeEventServer;
using testing_support::FakeFault;
using testing_support::FakeRequest;
using testing_support::FakeSheetEndpoint;
using Json = JsonText::Json;

// The moment at which the event tests run. Ends are given relative to it, such as one day earlier
// or later at the same hour.
const DateTime kNow(2024, 3, 10, 12, 0, 0);

// An empty component that serves as the owner of requests, so that a test can destroy it while one
// is under way.
class Screen : public engine::Component {};

// Builds an event for the fake server that began before kNow; the end decides whether it is still
// running.
FakeEvent starEvent(const std::string& key, const std::string& end) {
    FakeEvent e;
    e.key = key;
    e.name = "星星大賽";
    e.start = "2024-03-01 00:00:00";
    e.end = end;
    e.type = "star_num";
    return e;
}

struct CachedEvent {
    std::string key;
    std::string type;
    std::optional<std::string> end;  // none: the entry has no "end"
};

/// A cached events list as an "events_info" reply of status 1 holds it.
Json eventsList(const std::vector<CachedEvent>& events) {
    Json info = Json::object();
    for (const auto& e : events) {
        // Each start lies ten days after kNow, and events from this list are chosen all the same:
        // the choice goes by type and end, not by start.
        info[e.key] =
            Json::object({{"name", e.key}, {"start", "2024-03-20 00:00:00"}, {"type", e.type}});
        if (e.end) {
            info[e.key]["end"] = *e.end;
        }
    }
    return Json::object({{"status", 1}, {"events_info", info}});
}

class ServerClientTest : public ::testing::Test {
protected:
    // Both address variables are removed from the environment. Otherwise a test that passes empty
    // addresses on the command line would get them from the machine it runs on.
    ServerClientTest() {
        testing_support::useTestCipherKey();
        ::unsetenv(ServerSettings::kEventServerVariable);
        ::unsetenv(ServerSettings::kSheetEndpointVariable);
        engine::Preferences::reload();
        ServerSettings::SetCommandLine(server.baseUrl(), sheet.url());
    }

    /// The services as the title screen makes them: the manager, then the store, starting in
    /// the same frame, so the manager's start finds the store and prefetches.
    void startServices() {
        auto* services = engine::Object::create("services");
        services->addComponent<GameManager>();
        store = services->addComponent<DBManager>();
    }

    /// The manager starts before the store exists, so nothing is prefetched; then the store.
    void startQuietly() {
        auto* services = engine::Object::create("services");
        services->addComponent<GameManager>();
        // This frame runs the manager's start while there is no store, so the prefetch is over and
        // done with before the store is added.
        app.step();
        store = services->addComponent<DBManager>();
    }

    // The request queue is shared by the whole process, so its pending count covers requests from
    // every owner.
    static engine::HttpRequests& http() { return engine::HttpRequests::instance(); }

    /// Runs frames, with a short real pause between them so the loopback servers can answer,
    /// until the condition holds or the real time is up.
    bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
        // The limit is real time from a steady clock, since setLocalTime changes only the time
        // that the app sees.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            app.step();
            std::this_thread::sleep_for(2ms);
        }
        // The condition is asked once more, so one that came true in the last frame before the
        // deadline still counts.
        return condition();
    }
    /// Runs frames until no request is left.
    bool settle() {
        return pumpUntil([] { return http().pending() == 0; });
    }

    // Counts only error lines whose text is exactly this one. The tests use it where the number of
    // reports matters, and loggedError where a fragment is enough.
    int errorLines(std::string_view text) const {
        int n = 0;
        for (const auto& line : app.log()) {
            n += line.level == engine::LogLevel::Error && line.text == text ? 1 : 0;
        }
        return n;
    }

    // Needs one of the two start methods to have run, as store is null until then.
    std::string dbid() const { return store->GetMyData("dbid"); }

    // The order of these members matters: the app exists before the servers start and is destroyed
    // after both have gone.
    testing_support::HeadlessApp app;
    FakeEventServer server;
    FakeSheetEndpoint sheet;
    DBManager* store = nullptr;
};

TEST_F(ServerClientTest, StartUpPrefetchesTheHubNewsAndTheEventsList) {
    sheet.setIndexNews("2024-05-01", {{"標題", "內容"}});
    server.addEvent(starEvent("ev1", "2024-03-31 23:59:59"));
    startServices();
    // The two prefetches are separate requests that may finish in either order, so the wait is for
    // both caches.
    ASSERT_TRUE(pumpUntil(
        [] { return !Page_Index::json_data.is_null() && !Window_Events::json_data.is_null(); }));

    const auto news = sheet.requests();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].method, "POST");
    EXPECT_EQ(news[0].path, FakeSheetEndpoint::kPath);
    // The news request goes out without a User-Agent header, while the event server's requests
    // carry their own.
    EXPECT_FALSE(news[0].hasUserAgent);
    EXPECT_EQ(FakeEndpoint::payloadObject(news[0]).value_or(Json())["TP"], "50");
    EXPECT_EQ(Page_Index::json_data["indexnews"][0]["title"], "標題");
    // No news has been closed yet, so the fetched news is marked to be shown.
    EXPECT_TRUE(Page_Index::showIndexNews);

    const auto events = server.requests();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].method, "GET");
    EXPECT_EQ(events[0].path, "/api/kpr/events_info");
    EXPECT_EQ(events[0].userAgent, FakeEventServer::kUserAgent);
    EXPECT_TRUE(events[0].body.empty());
    EXPECT_EQ(Window_Events::json_data["events_info"]["ev1"]["type"], "star_num");
}

TEST_F(ServerClientTest, WithoutTheStoreTheStartUpSendsNothing) {
    engine::Object::create("services")->addComponent<GameManager>();
    app.step();
    EXPECT_EQ(http().pending(), 0u);
    // Ten more frames show that the manager does not try again later once its start found no
    // store.
    app.step(10);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(sheet.requests().empty());
    EXPECT_FALSE(app.loggedError(""));
}

TEST_F(ServerClientTest, NoNetworkAtStartCachesNothingAndAResultOnlyFetchesTheListAgain) {
    // This replaces the loopback addresses set by the fixture and has to happen before the
    // services start.
    ServerSettings::SetCommandLine("", "");
    startServices();
    app.step(2);  // a request without an address fails at the next frame
    // One line for the hub news and one for the events list.
    EXPECT_EQ(errorLines("data empty"), 2);
    EXPECT_TRUE(Page_Index::json_data.is_null());
    EXPECT_FALSE(Page_Index::showIndexNews);
    EXPECT_TRUE(Window_Events::json_data.is_null());

    // No list is cached, so this asks for the list again instead of sending a score. That request
    // fails too and brings the count to 3.
    GameManager::CheckAndSaveEventValue(Constants::EventType_star_num, 3);
    app.step();
    EXPECT_EQ(errorLines("data empty"), 3);
    EXPECT_TRUE(Window_Events::json_data.is_null());
}

/// Which addresses are missing, and what the one line about them names and leaves out.
struct MissingAddressCase {
    const char* name;
    bool eventServerSet, sheetSet;
    std::string named;
    std::string unnamed;
};

class MissingAddressTest : public ServerClientTest,
                           public ::testing::WithParamInterface<MissingAddressCase> {};

TEST_P(MissingAddressTest, TheLogSaysOnceWhichOnlineFeaturesAreOff) {
    const MissingAddressCase& c = GetParam();
    ServerSettings::SetCommandLine(c.eventServerSet ? server.baseUrl() : "",
                                   c.sheetSet ? sheet.url() : "");
    startServices();
    // Together with the prefetch, each kind of request is tried several times, so a line logged
    // per request would show up more than once.
    for (int i = 0; i < 3; ++i) {
        GameManager::SetUpIndexNews();
        GameManager::SetUpEventsInfo(false);
        GameManager::UploadData(*GameManager::me, "x");
    }
    // An address that is set still gets its requests, and these have to finish first.
    ASSERT_TRUE(settle());
    app.step(2);

    std::vector<std::string> said;
    for (const auto& line : app.log()) {
        // A match at position 0 means that the line starts with this text, so its ending can
        // differ from case to case.
        if (line.text.rfind("online features are off: no address is set for ", 0) == 0) {
            said.push_back(line.text);
        }
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(c.named), std::string::npos) << said[0];
    // An empty text is found at position 0 of every string, so the check would fail for the case
    // that leaves nothing out.
    if (!c.unnamed.empty()) {
        EXPECT_EQ(said[0].find(c.unnamed), std::string::npos) << said[0];
    }
    EXPECT_FALSE(app.loggedError("HTTP:")) << "a request without an address is never started";
}

// The first case expects the complete wording with every place an address can come from. The other
// two check that just the missing one is named.
INSTANTIATE_TEST_SUITE_P(
    ServerClient, MissingAddressTest,
    ::testing::Values(
        MissingAddressCase{
            "Neither", false, false,
            "the event server (--event-server, QUILLMERE_EVENT_SERVER or \"eventServer\" in "
            "settings.json) nor for the news endpoint (--sheet-endpoint, QUILLMERE_SHEET_ENDPOINT "
            "or \"sheetEndpoint\" in settings.json)",
            ""},
        MissingAddressCase{"OnlyTheNewsEndpoint", true, false, "for the news endpoint",
                           "event server"},
        MissingAddressCase{"OnlyTheEventServer", false, true, "for the event server",
                           "news endpoint"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerClientTest, WithNoCachedListAResultFetchesTheListAndIsDropped) {
    startQuietly();
    server.addEvent(starEvent("ev1", "2024-03-31 23:59:59"));
    app.setLocalTime(kNow);

    // The result only triggers the fetch. It is not kept until the list arrives, so the server
    // sees one request and holds no value for this learner.
    GameManager::CheckAndSaveEventValue(Constants::EventType_star_num, 5);
    ASSERT_TRUE(settle());

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/api/kpr/events_info");
    EXPECT_FALSE(Window_Events::json_data.is_null());
    EXPECT_EQ(server.eventValue("ev1", dbid()), std::nullopt);
}

// One cached list and the event that a star result must pick from it.
struct ChoiceCase {
    const char* what;
    std::vector<CachedEvent> list;
    std::optional<std::string> chosen;  // the event whose own entry is asked for, or none sent
};

TEST_F(ServerClientTest, TheScoreGoesToTheFirstRunningEventOfItsType) {
    startQuietly();
    const std::string star = Constants::EventType_star_num;
    const std::string correct = Constants::EventType_correct_num;
    const std::string yesterday = "2024-03-09 12:00:00";
    const std::string tomorrow = "2024-03-11 12:00:00";
    // The list is walked in order, and the end of each entry is read before its type matters. An
    // unreadable end therefore stops the search even on an event of another type, while one behind
    // the chosen event is never reached.
    const ChoiceCase cases[] = {
        {"the first ended yesterday, the second ends tomorrow",
         {{"a", star, yesterday}, {"b", star, tomorrow}},
         "b"},
        {"an end equal to now still counts", {{"a", star, kNow.format()}}, "a"},
        {"events of another type are skipped",
         {{"a", correct, tomorrow}, {"b", star, tomorrow}},
         "b"},
        {"the first running one is taken, not the one ending first",
         {{"a", star, "2024-03-20 00:00:00"}, {"b", star, tomorrow}},
         "a"},
        {"an unreadable end after the chosen one is never read",
         {{"a", star, tomorrow}, {"b", star, "soon"}},
         "a"},
        {"every event of the type has ended", {{"a", star, yesterday}}, std::nullopt},
        {"no event of the type", {{"a", correct, tomorrow}}, std::nullopt},
        {"an empty list", {}, std::nullopt},
        {"an unreadable end ends the search",
         {{"a", star, "soon"}, {"b", star, tomorrow}},
         std::nullopt},
        {"so does one of another type", {{"a", correct, ""}, {"b", star, tomorrow}}, std::nullopt},
        {"and an entry without an end",
         {{"a", star, std::nullopt}, {"b", star, tomorrow}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The server is shared by all cases, so earlier requests must not count towards this one.
        server.clearRequests();
        // The list is put into the cache directly, so the only request to expect is the one for
        // the learner's own entry.
        Window_Events::json_data = eventsList(c.list);
        app.setLocalTime(kNow);

        GameManager::CheckAndSaveEventValue(star, 1);
        if (!c.chosen) {
            // The check comes right after the call, without a frame in between: a request that had
            // been started would be pending already.
            EXPECT_EQ(http().pending(), 0u) << "nothing is sent, not even the list";
            continue;
        }
        ASSERT_TRUE(settle());
        const auto seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].path, "/api/kpr/events_me");
        EXPECT_EQ(seen[0].userAgent, FakeEventServer::kUserAgent);
        // All events share one path, so the payload is what shows which event was chosen.
        EXPECT_EQ(seen[0].payload, DBManager::EventdataText(dbid(), "", *c.chosen));
    }
}

// Runs the same upload against a server that writes numbers as numbers and one that writes them as
// strings.
class OwnEntryTest : public ServerClientTest, public ::testing::WithParamInterface<FakeFault> {};

TEST_P(OwnEntryTest, ComesBackWhole_WithItsValueRaisedAndWrittenAsText) {
    startQuietly();
    store->SetMyData("name", "小明");
    server.setFault(GetParam());
    server.addEvent(starEvent("ev1", "2024-03-11 00:00:00"));
    server.setEventValue("ev1", dbid(), "小明", 12);
    app.setLocalTime(kNow);
    // Fills the cache from the server first, since a result without a cached list would be
    // dropped.
    GameManager::SetUpEventsInfo(false);
    ASSERT_TRUE(settle());

    GameManager::CheckAndSaveEventValue(Constants::EventType_star_num, 5);
    // The three requests are the list, the learner's own entry and the score, in that order. Each
    // of the last two depends on the reply before it.
    ASSERT_TRUE(pumpUntil([this] { return server.requests().size() == 3; }));
    ASSERT_TRUE(settle());

    const FakeRequest score = server.requests()[2];
    EXPECT_EQ(score.method, "POST");
    EXPECT_EQ(score.path, "/api/kpr/events");
    EXPECT_EQ(score.userAgent, FakeEventServer::kUserAgent);
    // 12 is stored on the server and 5 is added, so 17 goes back. It is sent as text even when the
    // entry held a number.
    const Json sent =
        Json::object({{"dbid", dbid()}, {"name", "小明"}, {"event", "ev1"}, {"value", "17"}});
    // The written texts are compared, so the order of the members and the quotes round the value
    // count too.
    EXPECT_EQ(score.payload, JsonText::write(sent));
    EXPECT_EQ(server.eventValue("ev1", dbid()), 17);
    EXPECT_FALSE(app.loggedError(""));
}

INSTANTIATE_TEST_SUITE_P(ServerClient, OwnEntryTest,
                         ::testing::Values(FakeFault::None, FakeFault::NumbersAsStrings),
                         [](const auto& info) {
                             return info.param == FakeFault::None ? "NumbersAsNumbers"
                                                                  : "NumbersAsStrings";
                         });

// The enumerators of both types index the name lists in failedReplyName, so a new one needs a name
// at the same place there.
enum class Handler { HubNews, EventsList, OwnEntry };
enum class Failure { HttpError, Refused, NotBase64, WrongKey, StatusZero, MissingKeys };

class FailedReplyTest : public ServerClientTest,
                        public ::testing::WithParamInterface<std::tuple<Handler, Failure>> {
protected:
    // Puts one endpoint into the chosen state. Refused stops the server, so nothing listens at its
    // address; the others answer with a spoiled reply.
    static void breakEndpoint(FakeEndpoint& endpoint, Failure failure) {
        switch (failure) {
            case Failure::HttpError:
                return endpoint.setFault(FakeFault::HttpError);
            case Failure::Refused:
                return endpoint.stop();
            case Failure::NotBase64:
                return endpoint.setFault(FakeFault::NotBase64);
            case Failure::WrongKey:
                return endpoint.setFault(FakeFault::WrongKey);
            case Failure::StatusZero:
                return endpoint.setFault(FakeFault::StatusZero);
            case Failure::MissingKeys:
                return endpoint.setFault(FakeFault::MissingKeys);
        }
    }
};

TEST_P(FailedReplyTest, ReachesTheHandlerAsNothing) {
    const auto [handler, failure] = GetParam();
    const bool readable = failure == Failure::StatusZero;  // a whole reply, but not a success
    startQuietly();
    sheet.setIndexNews("2024-05-01", {{"標題", "內容"}});
    server.addEvent(starEvent("ev1", "2024-03-11 00:00:00"));
    app.setLocalTime(kNow);
    // The cast gives both branches a common type, as the two servers are different classes derived
    // from FakeEndpoint.
    breakEndpoint(handler == Handler::HubNews ? static_cast<FakeEndpoint&>(sheet) : server,
                  failure);

    switch (handler) {
        case Handler::HubNews:
            GameManager::SetUpIndexNews();
            break;
        case Handler::EventsList:
            GameManager::SetUpEventsInfo(true);
            break;
        case Handler::OwnEntry:
            // The entry is asked for only when a list is cached. Setting it by hand also means
            // that the fault meets the entry request and not an earlier fetch.
            Window_Events::json_data = eventsList({{"ev1", "star_num", "2024-03-11 00:00:00"}});
            GameManager::CheckAndSaveEventValue(Constants::EventType_star_num, 5);
            break;
    }
    // Exactly one request has started, so the log counts below belong to it alone.
    ASSERT_EQ(http().pending(), 1u);
    ASSERT_TRUE(settle());

    // A status 0 is a readable reply, so it is not reported as empty. Of the three handlers, only
    // the one for the learner's own entry calls it a data error.
    const bool logsDataError = handler == Handler::OwnEntry && readable;
    EXPECT_EQ(errorLines("data empty"), readable ? 0 : 1);
    EXPECT_EQ(errorLines("data error"), logsDataError ? 1 : 0);
    // A reply that came but cannot be used is named with its address and the reason.
    const std::string url = handler == Handler::HubNews      ? sheet.url()
                            : handler == Handler::EventsList ? server.baseUrl() + "events_info"
                                                             : server.baseUrl() + "events_me";
    const std::string missingKeys =
        handler == Handler::HubNews      ? "it is a success without a \"date\" and an "
                                           "\"indexnews\" list"
        : handler == Handler::EventsList ? "it is a success without an \"events_info\" object"
                                         : "its \"events_me\" has no whole-number \"value\"";
    // Only failures with a body that came and could not be used have a reason. For an HTTP error
    // or a refused connection it stays empty, and then no such line is expected.
    const std::string reason = failure == Failure::NotBase64     ? "it is not Base64"
                               : failure == Failure::WrongKey    ? "it does not decipher with the "
                                                                   "store key"
                               : failure == Failure::MissingKeys ? missingKeys
                                                                 : "";
    EXPECT_EQ(errorLines("server reply from " + url + " cannot be read: " + reason),
              reason.empty() ? 0 : 1);
    EXPECT_EQ(app.loggedError("server reply from"), !reason.empty());
    // Lines of every level are searched, because the key must not appear in a debug message
    // either.
    for (const auto& line : app.log()) {
        EXPECT_EQ(line.text.find(testing_support::kTestCipherKey), std::string::npos) << line.text;
    }
    EXPECT_FALSE(Page_Index::showIndexNews);
    switch (handler) {
        case Handler::HubNews:
            // The hub keeps whatever reply it could read, a failed one included.
            EXPECT_EQ(Page_Index::json_data, readable ? Json::object({{"status", 0}}) : Json());
            break;
        case Handler::EventsList:
            EXPECT_TRUE(Window_Events::json_data.is_null());
            // The list was asked for as the events button does, so the cover is up and now carries
            // the failure sign instead of going away.
            EXPECT_TRUE(LoadingCoverScript::IsShown());
            EXPECT_TRUE(LoadingCoverScript::IsFailureSignShown());
            EXPECT_FALSE(app.logged("window not built yet"));
            break;
        case Handler::OwnEntry:
            // Without the entry there is no old value to raise, so the upload must stop after this
            // step.
            for (const auto& seen : server.requests()) {
                EXPECT_NE(seen.path, "/api/kpr/events") << "no score after a failed entry";
            }
            break;
    }
}

// Builds names such as HubNews_Http500 from the positions of the two values in their enums.
std::string failedReplyName(const ::testing::TestParamInfo<std::tuple<Handler, Failure>>& info) {
    static const char* handlers[] = {"HubNews", "EventsList", "OwnEntry"};
    static const char* failures[] = {"Http500",  "Refused",    "NotBase64",
                                     "WrongKey", "StatusZero", "MissingKeys"};
    return std::string(handlers[static_cast<int>(std::get<0>(info.param))]) + "_" +
           failures[static_cast<int>(std::get<1>(info.param))];
}

// Every handler meets every failure: three times six makes 18 tests.
INSTANTIATE_TEST_SUITE_P(
    ServerClient, FailedReplyTest,
    ::testing::Combine(::testing::Values(Handler::HubNews, Handler::EventsList, Handler::OwnEntry),
                       ::testing::Values(Failure::HttpError, Failure::Refused, Failure::NotBase64,
                                         Failure::WrongKey, Failure::StatusZero,
                                         Failure::MissingKeys)),
    failedReplyName);

/// One request routine started on an owner, and what must arrive.
struct RoutineCase {
    const char* what;
    // Starts the routine for the given owner and passes it the action that receives the reply, or
    // nothing on failure.
    std::function<void(engine::Component&, GameManager::CallBackAction)> start;
    bool toSheet;
    std::string method;
    std::string path;
    std::optional<std::string> payload;  // deciphered "userdata"; none for the GET
};

// Each text is made once, and the routine sends that same text. The expected payload is what it
// deciphers to, which is compared with what the endpoint deciphered. The lambdas copy these locals
// because they run after this function has returned.
std::vector<RoutineCase> routines(const DBManager& store, const FakeEventServer& server) {
    const std::string ranking = store.GetUserdata(false);
    const std::string entry = store.GetEventdata("ev1");
    const std::string news = store.GetNews();
    const std::string base = server.baseUrl();
    return {
        {"UploadData",
         [ranking](auto& owner, auto done) { GameManager::UploadData(owner, ranking, done); },
         false, "POST", "/api/kpr/", store.Decrypt(ranking)},
        {"GetEventData",
         [base](auto& owner, auto done) {
             GameManager::GetEventData(owner, base + "events_info", done);
         },
         false, "GET", "/api/kpr/events_info", std::nullopt},
        {"UploadEventData",
         [base, entry](auto& owner, auto done) {
             GameManager::UploadEventData(owner, base + "events_data", entry, done);
         },
         false, "POST", "/api/kpr/events_data", store.Decrypt(entry)},
        {"GetSheetData",
         [news](auto& owner, auto done) { GameManager::GetSheetData(owner, news, done); }, true,
         "POST", FakeSheetEndpoint::kPath, store.Decrypt(news)},
    };
}

TEST_F(ServerClientTest, EachRoutineSendsItsPathHeaderAndPayload) {
    startQuietly();
    server.addEvent(starEvent("ev1", "2024-03-11 00:00:00"));
    Screen* owner = engine::Object::create("Screen")->addComponent<Screen>();
    for (const auto& c : routines(*store, server)) {
        SCOPED_TRACE(c.what);
        FakeEndpoint& endpoint = c.toSheet ? static_cast<FakeEndpoint&>(sheet) : server;
        endpoint.clearRequests();
        std::optional<std::string> body;
        // The action writes to a local of the loop, so settle() has to finish the request before
        // the round ends.
        c.start(*owner, [&body](std::optional<std::string> reply) { body = std::move(reply); });
        ASSERT_TRUE(settle());

        const auto seen = endpoint.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, c.method);
        EXPECT_EQ(seen[0].path, c.path);
        EXPECT_EQ(seen[0].hasUserAgent, !c.toSheet);
        if (!c.toSheet) {
            EXPECT_EQ(seen[0].userAgent, GameManager::EventServerUserAgent);
        }
        EXPECT_EQ(seen[0].payload, c.payload);
        ASSERT_TRUE(body);
        // The routine hands over the reply as it came, still enciphered; the caller is the one to
        // decipher it. The empty fallback makes an unreadable reply fail the comparison.
        EXPECT_EQ(store->DecryptReply(*body).value_or(Json())["status"], 1);
    }
}

TEST_F(ServerClientTest, WhileTheStoredPlayerDataIsHeldNothingCarriesTheStandInId) {
    // Data stored under another key: this run's player id is a stand-in that must not reach the
    // server as the learner's, while the events list (which carries no id) is still fetched.
    engine::Preferences::setString(
        DBManager::kPreferenceKey,
        PayloadCipher::withKey("OtherKey")->encrypt("{\"dbid\": \"learner-1\", \"name\": \"\"}"));
    startQuietly();
    // Everything below rests on this state; without it the uploads would simply go out.
    ASSERT_TRUE(store->holdingStoredData());
    server.addEvent(starEvent("ev1", "2024-03-11 00:00:00"));
    Screen* owner = engine::Object::create("Screen")->addComponent<Screen>();

    int answeredWithNothing = 0;
    const auto expectNothing = [&answeredWithNothing](std::optional<std::string> reply) {
        answeredWithNothing += reply ? 0 : 1;
    };
    // Both uploads are turned away before they reach the network, yet their actions are still
    // called with nothing, so a caller is not left waiting.
    GameManager::UploadData(*owner, store->Encrypt("{}"), expectNothing);
    GameManager::UploadEventData(*owner, server.baseUrl() + "events_data", store->Encrypt("{}"),
                                 expectNothing);
    std::optional<std::string> list;
    GameManager::GetEventData(*owner, server.baseUrl() + "events_info",
                              [&list](std::optional<std::string> reply) { list = reply; });
    ASSERT_TRUE(settle());
    // Frames for answers that do not belong to a pending request, which settle() would not wait
    // for.
    app.step(2);

    EXPECT_EQ(answeredWithNothing, 2);
    EXPECT_TRUE(list);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/api/kpr/events_info");
    // Two uploads were held back, but the reason is logged once for the run.
    EXPECT_EQ(errorLines("GameManager: the stored player data could not be read, so no ranking, "
                         "name or event score is sent this run"),
              1);
}

TEST_F(ServerClientTest, AnOwnerDestroyedBeforeTheReplyNeverHearsIt) {
    startQuietly();
    // The delay leaves time to destroy the owner after the server has seen the request and before
    // it answers.
    server.setReplyDelay(200ms);
    sheet.setReplyDelay(200ms);
    for (const auto& c : routines(*store, server)) {
        SCOPED_TRACE(c.what);
        FakeEndpoint& endpoint = c.toSheet ? static_cast<FakeEndpoint&>(sheet) : server;
        endpoint.clearRequests();
        engine::Object* screen = engine::Object::create("Screen");
        int calls = 0;
        c.start(*screen->addComponent<Screen>(), [&calls](std::optional<std::string>) { ++calls; });
        // The request must really have arrived; otherwise the test would cover one that was never
        // sent.
        ASSERT_TRUE(pumpUntil([&] { return endpoint.requests().size() == 1; }));

        engine::Object::destroy(screen);
        // After one frame the destroyed owner has taken its request with it, and nothing is
        // pending.
        app.step();
        EXPECT_EQ(http().pending(), 0u);
        // The condition is never true, so this runs for the full 400 ms, twice the delay. A reply
        // that still found its way would have been counted by then.
        pumpUntil([] { return false; }, 400ms);
        EXPECT_EQ(calls, 0);
    }
}

// One stored date of closed news, the date in the reply, and whether the news should open by
// itself.
struct NewsCase {
    const char* what;
    std::string closedDate;  // GameManager::indexNewsDate
    std::string replyDate;
    bool shown;
};

TEST_F(ServerClientTest, HubNewsIsKeptAndShownOnlyWhenItsDateIsNew) {
    startQuietly();
    const NewsCase cases[] = {
        {"never closed any news", "", "2024-05-01", true},
        {"closed older news", "2024-04-01", "2024-05-01", true},
        {"closed this very news", "2024-05-01", "2024-05-01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The caches are static and keep the result of the case before, so both are reset.
        Page_Index::json_data = nullptr;
        Page_Index::showIndexNews = false;
        GameManager::indexNewsDate = c.closedDate;
        sheet.setIndexNews(c.replyDate, {{"A", "x"}, {"B", "y"}});

        GameManager::SetUpIndexNews();
        ASSERT_TRUE(settle());
        // The news is cached in every case, the one already closed included; the date only decides
        // whether it is shown unasked.
        EXPECT_EQ(Page_Index::json_data["date"], c.replyDate);
        EXPECT_EQ(Page_Index::json_data["indexnews"].size(), 2u);
        EXPECT_EQ(Page_Index::showIndexNews, c.shown);
    }
}

TEST_F(ServerClientTest, TheEventsButtonShowsTheBusyCoverUntilTheListArrives) {
    startQuietly();
    server.addEvent(starEvent("ev1", "2024-03-11 00:00:00"));

    GameManager::SetUpEventsInfo(true);
    // The cover is up as soon as the call returns, before any frame. The fade has not begun, so
    // its alpha is still 0.
    EXPECT_TRUE(LoadingCoverScript::IsShown());
    EXPECT_TRUE(LoadingCoverScript::IsLoadingSignShown());
    EXPECT_FALSE(LoadingCoverScript::IsFailureSignShown());
    EXPECT_EQ(LoadingCoverScript::Alpha(), 0);

    ASSERT_TRUE(pumpUntil([] { return !Window_Events::json_data.is_null(); }));
    // No main screen exists in this test, so the attempt to open the window ends in this log line,
    // which proves that it was made.
    EXPECT_TRUE(app.logged("no main screen for the window events_info"));  // asked to open it
    EXPECT_FALSE(LoadingCoverScript::IsFailureSignShown());
    // The extra 0.05 seconds carries the clock past the end of the fade.
    app.advance(LoadingCoverScript::FadeOutSeconds + 0.05);
    EXPECT_FALSE(LoadingCoverScript::IsShown());
    EXPECT_EQ(LoadingCoverScript::Alpha(), 0);
}

TEST_F(ServerClientTest, TheEventsButtonWithNoNetworkShowsTheFailureLookForTwoSeconds) {
    startQuietly();
    // The server is stopped before the request, so the connection is refused and the failure comes
    // quickly.
    server.stop();

    GameManager::SetUpEventsInfo(true);
    ASSERT_TRUE(pumpUntil([] { return LoadingCoverScript::IsFailureSignShown(); }));
    EXPECT_FALSE(LoadingCoverScript::IsLoadingSignShown());
    EXPECT_EQ(errorLines("data empty"), 1);

    app.advance(LoadingCoverScript::FadeInSeconds + 0.05);
    EXPECT_EQ(LoadingCoverScript::Alpha(), 1) << "the fade-in runs on under the failure sign";
    // Together with the step before, this adds up to the hold time less 0.05 seconds, so the cover
    // is checked just before it starts to fade.
    app.advance(LoadingCoverScript::FailureHoldSeconds - LoadingCoverScript::FadeInSeconds - 0.1);
    EXPECT_TRUE(LoadingCoverScript::IsShown());
    EXPECT_EQ(LoadingCoverScript::Alpha(), 1);
    // The 0.1 passes the end of the hold by 0.05 seconds, and the rest covers the whole fade-out.
    app.advance(0.1 + LoadingCoverScript::FadeOutSeconds + 0.05);
    EXPECT_FALSE(LoadingCoverScript::IsShown());
    EXPECT_FALSE(LoadingCoverScript::IsFailureSignShown());
    EXPECT_FALSE(app.logged("window not built yet"));
}

/// The two addresses as one source gives them, or as the client uses them.
struct Addresses {
    std::string eventServer, sheetEndpoint;
};

// What each source offers, and the addresses that must be used as a result. Empty texts mean that
// the source gives none.
struct AddressCase {
    const char* what;
    Addresses commandLine, environment, settingsFile;
    Addresses used;
};

TEST(ServerSettings, AddressesComeFromTheCommandLineThenTheEnvironmentThenTheSettingsFile) {
    testing_support::HeadlessApp app;
    // The settings file is looked for in the package folder, so that folder is set to the one this
    // test writes to.
    engine::Platform::setPackageDir(app.dataDir());
    const Addresses a{"https://a.example/api/kpr/", "https://a.example/news"};
    const Addresses b{"https://b.example/api/kpr/", "https://b.example/news"};
    const Addresses c{"https://c.example/api/kpr/", "https://c.example/news"};
    // Each case takes away the strongest source of the one before. The last one shows that a
    // closing slash is added to the base address, so that a path can simply be appended.
    const AddressCase cases[] = {
        {"all three given", a, b, c, a},
        {"no command line", {}, b, c, b},
        {"only the settings file", {}, {}, c, c},
        {"none", {}, {}, {}, {}},
        {"a base address without its closing slash",
         {"https://a.example/api/kpr", a.sheetEndpoint},
         {},
         {},
         a},
    };
    // An empty value removes the variable, so that nothing is left from the case before; the 1
    // lets setenv replace an existing value.
    const auto setVariable = [](const char* variable, const std::string& value) {
        if (value.empty()) {
            ::unsetenv(variable);
        } else {
            ::setenv(variable, value.c_str(), 1);
        }
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ServerSettings::SetCommandLine(k.commandLine.eventServer, k.commandLine.sheetEndpoint);
        setVariable(ServerSettings::kEventServerVariable, k.environment.eventServer);
        setVariable(ServerSettings::kSheetEndpointVariable, k.environment.sheetEndpoint);
        Json settings = Json::object({{"cipherKey", testing_support::kTestCipherKey}});
        // A case without file addresses leaves both members out altogether instead of writing them
        // as empty texts.
        if (!k.settingsFile.eventServer.empty()) {
            settings[ServerSettings::kEventServerMember] = k.settingsFile.eventServer;
            settings[ServerSettings::kSheetEndpointMember] = k.settingsFile.sheetEndpoint;
        }
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the next line reads it.
        std::ofstream(app.dataDir() / DBManager::kSettingsFile) << settings.dump();

        EXPECT_EQ(ServerSettings::EventServer(), k.used.eventServer);
        // Without a base address the result must be empty and not the bare "events_me", which
        // would look like an address.
        EXPECT_EQ(ServerSettings::EventServerUrl("events_me"),
                  k.used.eventServer.empty() ? "" : k.used.eventServer + "events_me");
        EXPECT_EQ(ServerSettings::SheetEndpoint(), k.used.sheetEndpoint);
    }
}

}  // namespace
