// The request service against the loopback event server and news endpoint: what goes over the
// wire, what comes back, and every way a request can fail reaching its callback as nothing.

#include "engine/HttpRequests.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "data/DBManager.hpp"
#include "engine/Object.hpp"
#include "engine/Preferences.hpp"
#include "tests/support/FakeEventServer.hpp"
#include "tests/support/FakeSheetEndpoint.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using namespace std::chrono_literals;
using engine::HttpRequests;
using testing_support::FakeEvent;
using testing_support::FakeEventServer;
using testing_support::FakeFault;
using testing_support::FakeSheetEndpoint;
using Json = JsonText::Json;

class Owner : public engine::Component {};

// The count is kept apart from the body because a failed request also delivers no body: zero calls
// means still waiting, one call with an empty body means failed.
struct Reply {
    int calls = 0;
    std::optional<std::string> body;
};

const HttpRequests::Headers kEventHeaders{{"User-Agent", FakeEventServer::kUserAgent}};

FakeEvent starEvent() {
    FakeEvent e;
    e.key = "ev1";
    e.name = "星星大賽";
    e.start = "2024-01-01 00:00:00";
    e.end = "2024-01-31 23:59:59";
    e.type = "star_num";
    return e;
}

class HttpRequestsTest : public ::testing::Test {
protected:
    // The cipher key and the reloaded preferences come before the store is added, so it starts
    // with the test's values. The event "ev1" is on the server in every test of this fixture.
    HttpRequestsTest() {
        testing_support::useTestCipherKey();
        engine::Preferences::reload();
        engine::Object* services = engine::Object::create("Services");
        store = services->addComponent<DBManager>();
        owner = engine::Object::create("Owner")->addComponent<Owner>();
        server.addEvent(starEvent());
    }

    static HttpRequests& http() { return HttpRequests::instance(); }

    // The callback holds a reference, so the Reply must outlive the request. It counts each call
    // instead of setting a flag, which lets a second delivery show up.
    static HttpRequests::Callback into(Reply& reply) {
        return [&reply](std::optional<std::string> body) {
            ++reply.calls;
            reply.body = std::move(body);
        };
    }

    /// Runs frames, with a short real pause between them so the loopback server can answer,
    /// until the reply came or the real time is up.
    bool waitFor(const Reply& reply, std::chrono::milliseconds limit = 10s) {
        // The limit is real time, while each step moves the app's own clock. A reply that is
        // already there returns at once, so several requests can be waited for one after another.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (reply.calls == 0 && std::chrono::steady_clock::now() < deadline) {
            app.step();
            std::this_thread::sleep_for(2ms);
        }
        return reply.calls > 0;
    }

    /// Runs frames until the server has seen that many requests.
    bool stepUntilServerHas(std::size_t count) {
        // A request counts as soon as the server has recorded it, even while its answer is held
        // back by a reply delay. Tests use this to act at a moment when a request is certainly
        // under way.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (server.requests().size() < count && std::chrono::steady_clock::now() < deadline) {
            app.step();
            std::this_thread::sleep_for(2ms);
        }
        return server.requests().size() >= count;
    }

    /// Runs frames for a stretch of real time.
    void runFor(std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            app.step();
            std::this_thread::sleep_for(2ms);
        }
    }

    // A missing or undecipherable body is reported as a failed expectation and an empty object is
    // returned, because the fatal ASSERT macros cannot be used in a function that returns a value.
    Json replyObject(const Reply& reply) const {
        EXPECT_TRUE(reply.body) << "no reply";
        const auto parsed = reply.body ? store->DecryptReply(*reply.body) : std::nullopt;
        EXPECT_TRUE(parsed) << "the reply does not decipher";
        return parsed.value_or(Json::object());
    }

    /// One POST of the "userdata" field to the event server, waited for.
    Json post(const std::string& name, const std::string& userdata) {
        Reply reply;
        http().postForm(*owner, server.baseUrl() + name, {{"userdata", userdata}}, kEventHeaders,
                        into(reply));
        EXPECT_TRUE(waitFor(reply));
        return replyObject(reply);
    }

    // Members are destroyed in reverse order, so the server goes before the app. The two pointers
    // refer to components that belong to engine objects and are not deleted here.
    testing_support::HeadlessApp app;
    FakeEventServer server;
    DBManager* store = nullptr;
    Owner* owner = nullptr;
};

TEST_F(HttpRequestsTest, GetSendsTheHeadersAndHandsOverTheBody) {
    Reply reply;
    http().get(*owner, server.baseUrl() + "events_info", kEventHeaders, into(reply));
    ASSERT_TRUE(waitFor(reply));

    const Json events = replyObject(reply);
    EXPECT_EQ(events["status"], 1);
    EXPECT_EQ(events["events_info"]["ev1"]["type"], "star_num");
    EXPECT_EQ(events["events_info"]["ev1"]["end"], "2024-01-31 23:59:59");

    // The list is copied once so that the checks below all look at the same state. Exactly one
    // entry also shows that the request was not sent twice.
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/api/kpr/events_info");
    EXPECT_EQ(seen[0].userAgent, FakeEventServer::kUserAgent);
    EXPECT_TRUE(seen[0].body.empty());
    EXPECT_FALSE(seen[0].userdata);
}

TEST_F(HttpRequestsTest, PostSendsOneUrlEncodedFormField) {
    // The name mixes non-ASCII text with a space, &, = and +, all of which have a meaning in form
    // data, so a slip in escaping or deciphering would change it.
    store->SetMyData("name", "小明 & co=1+1");
    const Json ranking = post("", store->GetUserdata(false));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/api/kpr/");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body.rfind("userdata=", 0), 0u);
    // Base64 may contain +, / and =, and a bare + in a form body decodes to a space, so the field
    // must be escaped. Comparing with a second GetUserdata call relies on equal data giving equal
    // text.
    EXPECT_EQ(seen[0].userdata, store->GetUserdata(false)) << "the Base64 must arrive unchanged";
    EXPECT_EQ(seen[0].payload,
              DBManager::UserdataText(false, store->GetMyData("dbid"), "小明 & co=1+1", 0, 0, 0));

    EXPECT_EQ(ranking["status"], 1);
    EXPECT_EQ(ranking["profile"][0], "小明 & co=1+1");
    EXPECT_EQ(ranking["me"][0], store->GetMyData("dbid"));
    // Only this player has sent anything, so each ranking holds exactly one entry, their own.
    for (const char* list : {"star_num", "correct_num", "total_defeats"}) {
        ASSERT_EQ(ranking[list].size(), 1u) << list;
        EXPECT_EQ(ranking[list][0]["dbid"], store->GetMyData("dbid"));
    }
}

TEST_F(HttpRequestsTest, NewsRequestsCarryNoUserAgent) {
    FakeSheetEndpoint sheet;
    sheet.setNews({{"標題", "<b>內容</b>"}, {"second", "two"}});
    sheet.setIndexNews("2024-05-01", {{"hub", "news"}});

    Reply news;
    Reply hub;
    // Both requests are started before either is waited for, and both go out with an empty header
    // list. No default user agent may be filled in for them.
    http().postForm(*owner, sheet.url(), {{"userdata", store->GetNews()}}, {}, into(news));
    http().postForm(*owner, sheet.url(), {{"userdata", store->GetIndexNews()}}, {}, into(hub));
    ASSERT_TRUE(waitFor(news));
    ASSERT_TRUE(waitFor(hub));

    EXPECT_EQ(replyObject(news)["news"][0]["title"], "標題");
    EXPECT_EQ(replyObject(news)["news"].size(), 2u);
    EXPECT_EQ(replyObject(hub)["date"], "2024-05-01");
    EXPECT_EQ(replyObject(hub)["indexnews"][0]["content"], "news");
    for (const auto& seen : sheet.requests()) {
        EXPECT_EQ(seen.path, FakeSheetEndpoint::kPath);
        EXPECT_FALSE(seen.hasUserAgent);
    }
}

TEST_F(HttpRequestsTest, FailuresReachTheCallbackAsNothing) {
    const struct {
        const char* what;
        // Each entry is applied to a running server before the request is made. Stopping it leaves
        // nothing listening on its port, which is what makes the connection be refused.
        std::function<void(FakeEventServer&)> breakIt;
        std::string path;
    } cases[] = {
        {"HTTP status 500", [](FakeEventServer& s) { s.setFault(FakeFault::HttpError); },
         "events_info"},
        {"an address the server does not know", [](FakeEventServer&) {}, "no_such_request"},
        {"a refused connection", [](FakeEventServer& s) { s.stop(); }, "events_info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case keeps a fault or a stop from reaching the next one. The log
        // is emptied for the same reason: otherwise the error of an earlier case would satisfy the
        // check at the end.
        FakeEventServer broken;
        c.breakIt(broken);
        app.clearLog();

        Reply reply;
        http().get(*owner, broken.baseUrl() + c.path, kEventHeaders, into(reply));
        ASSERT_TRUE(waitFor(reply));
        EXPECT_EQ(reply.body, std::nullopt);
        EXPECT_TRUE(app.loggedError("HTTP: http://127.0.0.1"));
    }
}

TEST_F(HttpRequestsTest, AnEmptyAddressFailsAtTheNextFrame) {
    Reply reply;
    http().postForm(*owner, "", {{"userdata", "x"}}, kEventHeaders, into(reply));
    // A caller may rely on the call returning before its callback runs, even when the failure is
    // known at once. The single step that follows is enough to deliver it.
    EXPECT_EQ(reply.calls, 0) << "never from inside the call";
    app.step();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.body, std::nullopt);
    EXPECT_TRUE(app.loggedError("no address"));
}

TEST_F(HttpRequestsTest, NoAnswerWithinThirtySecondsIsANetworkFailure) {
    server.setReplyDelay(60s);  // cut short when the server stops
    Reply reply;
    http().get(*owner, server.baseUrl() + "events_info", kEventHeaders, into(reply));
    ASSERT_TRUE(stepUntilServerHas(1)) << "the request never reached the server";

    // The timeout follows the app's clock, so 30 seconds pass here without a real wait. The first
    // stretch stops at 29 seconds, leaving room for the frames already run, and the next 1.1
    // seconds cross the limit.
    app.advance(HttpRequests::kTimeoutSeconds - 1);
    EXPECT_EQ(reply.calls, 0);
    app.advance(1.1);
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.body, std::nullopt);
    EXPECT_TRUE(app.loggedError("no answer within 30 s"));
    // A request that timed out must also leave the pending list, not only report its failure.
    EXPECT_EQ(http().pending(), 0u);
}

TEST_F(HttpRequestsTest, AnOwnerDestroyedBeforeTheReplyDropsTheRequestAndItsCallback) {
    server.setReplyDelay(200ms);
    // The callback holds a copy of this pointer, so the use count stays above 1 as long as the
    // request keeps the callback. A count of 1 after the owner's end proves that the callback
    // itself was freed, not merely left uncalled.
    auto sentinel = std::make_shared<int>(0);
    int calls = 0;
    http().get(*owner, server.baseUrl() + "events_info", kEventHeaders,
               [&calls, sentinel](std::optional<std::string>) { ++calls; });
    ASSERT_TRUE(stepUntilServerHas(1));

    engine::Object::destroy(&owner->object());
    app.step();
    EXPECT_EQ(sentinel.use_count(), 1) << "the callback is released with the request";
    // 500 ms is well past the server's 200 ms delay, so a reply that was still being listened for
    // would have arrived by now.
    runFor(500ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http().pending(), 0u);
}

TEST_F(HttpRequestsTest, AnOwnerDestroyedInTheFrameOfTheReplyIsNotCalled) {
    engine::Object* other = engine::Object::create("Other");
    Owner* second = other->addComponent<Owner>();
    Reply first;
    Reply late;
    // The first callback destroys the second owner; its reply, in the same frame, is dropped.
    http().get(*owner, "", {}, [&](std::optional<std::string> body) {
        into(first)(std::move(body));
        engine::Object::destroy(other);
    });
    http().get(*second, "", {}, into(late));
    app.step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(late.calls, 0);
}

TEST_F(HttpRequestsTest, CancelDropsARequest) {
    Reply reply;
    const int id = http().get(*owner, server.baseUrl() + "events_info", kEventHeaders, into(reply));
    http().cancel(id);
    // The server answers without delay here, so 300 ms would be enough for the reply if the
    // request were still alive.
    runFor(300ms);
    EXPECT_EQ(reply.calls, 0);
    EXPECT_EQ(http().pending(), 0u);
}

TEST_F(HttpRequestsTest, ACallbackMayStartTheNextRequest) {
    // The event-score road: read the own entry, raise its value, send the object back.
    server.setEventValue("ev1", store->GetMyData("dbid"), "", 12);
    // Declared outside the first callback because the second request, started in there, writes to
    // it after that callback has returned.
    Reply sent;
    http().postForm(*owner, server.baseUrl() + "events_me",
                    {{"userdata", store->GetEventdata("ev1")}}, kEventHeaders,
                    [&](std::optional<std::string> body) {
                        auto reply = body ? store->DecryptReply(*body) : std::nullopt;
                        // A failure here leaves only the callback. The second request is then
                        // never sent, and the wait for it below fails the test.
                        ASSERT_TRUE(reply);
                        Json entry = (*reply)["events_me"];
                        // toInt is used because a value may arrive as a number or as text. The
                        // stored 12 becomes 17, which the server must hold at the end.
                        entry["value"] = JsonText::toInt(entry["value"]) + 5;
                        http().postForm(*owner, server.baseUrl() + "events",
                                        {{"userdata", store->Encrypt(JsonText::write(entry))}},
                                        kEventHeaders, into(sent));
                    });
    ASSERT_TRUE(waitFor(sent));

    EXPECT_EQ(server.eventValue("ev1", store->GetMyData("dbid")), 17);
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].path, "/api/kpr/events");
    // The sum is set as a number but must go over the wire in quotes, as "17".
    EXPECT_NE(seen[1].payload.value_or("").find("\"value\":\"17\""), std::string::npos);
}

TEST_F(HttpRequestsTest, EventRequestsAnswerWithTheKeysTheScreensRead) {
    // "ev2" is a copy that has ended, beside "ev1", which has not. A reward can be claimed only
    // for the ended one, and the request for "ev1" gets status 0.
    FakeEvent ended = starEvent();
    ended.key = "ev2";
    ended.isEnd = true;
    server.addEvent(ended);
    const std::string me = store->GetMyData("dbid");
    // The rival's 50 beats the player's 40, so the player's value in "profile" is 40 while the
    // rank in "me" is 2.
    server.setEventValue("ev2", "other", "對手", 50);
    server.setEventValue("ev2", me, "", 40);

    const Json own = post("events_me", store->GetEventdata("ev2"));
    EXPECT_EQ(own["status"], 1);
    EXPECT_EQ(own["events_me"]["value"], 40);

    const Json ranking = post("events_data", store->GetEventdata("ev2"));
    EXPECT_EQ(ranking["profile"][1], 40);
    EXPECT_EQ(ranking["me"][1], 2);
    EXPECT_EQ(ranking["event_num"][0]["name"], "對手");
    EXPECT_EQ(ranking["is_rewarded"], false);

    // The same request is sent twice on purpose. The first reply still says not rewarded and makes
    // the claim, and the second finds it made. The ranking above must be read before this, while
    // its flag is still false.
    EXPECT_EQ(post("events_reward", store->GetEventdata("ev2"))["is_rewarded"], false);
    EXPECT_EQ(post("events_reward", store->GetEventdata("ev2"))["is_rewarded"], true);
    EXPECT_EQ(post("events_reward", store->GetEventdata("ev1"))["status"], 0) << "not ended";
    EXPECT_EQ(post("events_me", store->GetEventdata("nope"))["status"], 0);
}

TEST_F(HttpRequestsTest, RepliesThatCannotBeReadCountAsMissing) {
    // Each call replaces the server's fault, so the cases do not add up. The transfer is checked
    // separately from the deciphering: the body arrives every time, and an empty result means only
    // that it could not be read.
    const auto fetch = [&](FakeFault fault) -> std::optional<Json> {
        server.setFault(fault);
        Reply reply;
        http().get(*owner, server.baseUrl() + "events_info", kEventHeaders, into(reply));
        EXPECT_TRUE(waitFor(reply));
        EXPECT_TRUE(reply.body) << "the transfer itself succeeded";
        return reply.body ? store->DecryptReply(*reply.body) : std::nullopt;
    };

    EXPECT_FALSE(fetch(FakeFault::NotBase64));
    EXPECT_FALSE(fetch(FakeFault::WrongKey));

    // Status zero is a readable reply, so it must come back as an object and not as missing.
    // Telling it from success is left to whoever reads the status.
    const auto zero = fetch(FakeFault::StatusZero);
    ASSERT_TRUE(zero);
    EXPECT_EQ(JsonText::toInt((*zero)["status"]), 0);

    const auto bare = fetch(FakeFault::MissingKeys);
    ASSERT_TRUE(bare);
    // A key that is absent gives a null pointer, which callers must test before using the value.
    EXPECT_EQ(JsonText::member(*bare, "events_info"), nullptr);

    const auto strings = fetch(FakeFault::NumbersAsStrings);
    ASSERT_TRUE(strings);
    // This refers into the object held by the optional above, which has to stay alive while the
    // event is read.
    const Json& event = (*strings)["events_info"]["ev1"];
    EXPECT_EQ((*strings)["status"], "1");
    EXPECT_EQ(JsonText::toInt((*strings)["status"]), 1);
    EXPECT_EQ(JsonText::toInt(event["reward_value"]), 100);
    EXPECT_EQ(JsonText::toBool(event["is_show"]), true);
}

TEST_F(HttpRequestsTest, SeveralRequestsAreInFlightAtOnce) {
    // If requests were sent one after another, the second would reach the server only after the
    // first had waited out its 2 seconds, and the first reply would already be counted in the
    // check below.
    server.setReplyDelay(2s);
    // The vector gets its full size at once because the callbacks keep references to its elements,
    // and growing it later could move them.
    std::vector<Reply> replies(5);
    for (Reply& reply : replies) {
        http().get(*owner, server.baseUrl() + "events_info", kEventHeaders, into(reply));
    }
    ASSERT_TRUE(stepUntilServerHas(replies.size()));
    for (Reply& reply : replies) {
        EXPECT_EQ(reply.calls, 0) << "all were sent before any was answered";
    }
    for (Reply& reply : replies) {
        ASSERT_TRUE(waitFor(reply));
        EXPECT_TRUE(reply.body);
    }
}

// The scheme is compared without regard to case and as a whole word: "HTTPS" counts as https,
// "httpsx" does not. An address that starts encrypted must not be led down to plain http.
TEST(HttpRequestsRedirects, AnHttpsStartIsRedirectedOnlyToHttps) {
    const struct {
        const char* url;
        const char* allowed;
    } cases[] = {
        {"https://example.test/api/kpr/", "https"}, {"HTTPS://example.test/api/kpr/", "https"},
        {"Https://example.test/", "https"},         {"http://example.test/api/kpr/", "http,https"},
        {"example.test/api/kpr/", "http,https"},  // no scheme is http
        {"httpsx://example.test/", "http,https"},   {"", "http,https"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(HttpRequests::redirectProtocols(c.url), c.allowed) << c.url;
    }
}

/// A loopback server that answers every path with a redirect to the given address.
class Redirector {
public:
    explicit Redirector(std::string target) {
        // The handler runs on the server's thread long after the constructor's argument is gone,
        // so it holds its own copy of the target.
        server_.Get(".*", [target](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(target, 302);
        });
        server_.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
        // Binding happens before the thread starts, so the port picked by the system is known by
        // the time url() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be lost, and the loop would never end.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    // The loop must be stopped before the join, which would otherwise wait forever. Destroying a
    // thread that was not joined would end the program.
    ~Redirector() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/moved"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(HttpRequestsTest, AnHttpStartFollowsRedirectsOnlyToTheWeb) {
    const Redirector toHttp(server.baseUrl() + "events_info");
    Reply followed;
    http().get(*owner, toHttp.url(), kEventHeaders, into(followed));
    ASSERT_TRUE(waitFor(followed));
    EXPECT_EQ(replyObject(followed)["status"], 1);
    // One request at the event server shows that the redirect was followed, and followed once.
    EXPECT_EQ(server.requests().size(), 1u);

    // If the file address were followed, its text could come back as a body. The redirect has to
    // end as a failure instead, logged under the address first asked for and not under the target.
    const Redirector toFile("file:///etc/hostname");
    Reply refused;
    http().get(*owner, toFile.url(), kEventHeaders, into(refused));
    ASSERT_TRUE(waitFor(refused));
    EXPECT_EQ(refused.body, std::nullopt);
    EXPECT_TRUE(app.loggedError("HTTP: " + toFile.url()));
}

}  // namespace
