// The events window opened by the hub's button against the loopback event server: its rows newest
// first with the details of the newest event, an event that cannot be listed, and a row's tap,
// which asks for the learner's entry and then the ranking under the busy cover and hands the
// ranking to the event page; every failed reply gives the cover's failure look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/Page_Events.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "tests/rewards/EventsFixture.hpp"

namespace {

using rewards_testing::EventsFixture;
using rewards_testing::sampleEvent;
using testing_support::FakeFault;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EventsWindow : public EventsFixture {};

// The rows and the details follow different rules. C was added last and so is the newest, but it
// is not shown: it gets no row, while the details beside the rows still describe it. The rows then
// run B, A.
TEST_F(EventsWindow, ListsTheListedEventsNewestFirst_WithTheDetailsOfTheNewestEvenUnlisted) {
    server.addEvent(sampleEvent("A", "冬季賽", "2024-02-01", "2024-02-10", true, true));
    server.addEvent(sampleEvent("B", "春季賽", "2024-03-01", "2024-03-10"));
    server.addEvent(sampleEvent("C", "夏季賽", "2024-03-20", "2024-03-30", false));
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);

    const auto shown = rows();
    // An ASSERT, because the lines below index into the rows.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->eventKey, "B");
    EXPECT_EQ(shown[0]->descriptionUGUI->text(), "春季賽(星星數)\n03.01-03.10");
    EXPECT_EQ(shown[1]->eventKey, "A");
    EXPECT_EQ(shown[1]->descriptionUGUI->text(), "冬季賽(星星數)\n02.01-02.10");
    EXPECT_TRUE(window->titleUGUI->activeSelf());
    EXPECT_TRUE(window->descriptionUGUI->text().starts_with(
        "<color=#10B3BE><u>[夏季賽] 活動尚未開始</u></color>\n<line-height=40%>\n"
        "<line-height=100%>開始時間：2024/03/20\n結束時間：2024/03/30\n"));
}

// The title belongs to the rows and goes when there are none, whereas the details need just one
// event in the reply, listed or not.
TEST_F(EventsWindow, WithNoListedEventTheTitleHidesAndTheDetailsStillShow) {
    server.addEvent(sampleEvent("A", "夏季賽", "2024-03-20", "2024-03-30", false));
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);

    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(window->titleUGUI->activeSelf());
    EXPECT_TRUE(window->descriptionUGUI->text().starts_with(
        "<color=#10B3BE><u>[夏季賽] 活動尚未開始</u></color>"));
}

TEST_F(EventsWindow, AnEventWhoseDatesDoNotReadIsLeftOutAndTheOthersStay) {
    server.addEvent(sampleEvent("A", "春季賽", "2024-03-01", "2024-03-10"));
    auto broken = sampleEvent("B", "壞日期", "2024-03-01", "2024-03-10");
    // B stays the newest event, with a start that reads and an end that does not. One missing date
    // is enough to lose the row and log an error, yet the details show the start and leave the end
    // blank.
    broken.end = "next Friday";
    server.addEvent(broken);
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);

    const auto shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->eventKey, "A");
    EXPECT_TRUE(app.loggedError("the event \"B\" has no readable start or end"));
    // The newest event's details say what they can.
    EXPECT_NE(window->descriptionUGUI->text().find("開始時間：2024/03/01\n結束時間：\n"),
              std::string::npos);
}

// Follows a tap through its two requests. The entry must be answered before the ranking is asked
// for, and the ranking then reaches the event page through the static json_data and eventKey of
// Page_Events.
TEST_F(EventsWindow, ATapAsksForTheEntryThenTheRankingAndHandsTheRankingOn) {
    server.addEvent(sampleEvent("A", "春季賽", "2024-03-01", "2024-03-10"));
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);
    server.setEventValue("A", "p1", "Ann", 12);
    // Forgets the requests made while the window opened, so that the paths compared below come
    // from the tap alone.
    server.clearRequests();

    tap(*rows().at(0));
    // Checked before any further frame runs: the cover has to be up at once, not when the first
    // reply arrives.
    EXPECT_TRUE(LoadingCoverScript::IsShown());
    ASSERT_TRUE(pumpUntil([] { return !Page_Events::json_data.is_null(); }));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/api/kpr/events_me", "/api/kpr/events_data"}));
    for (const auto& request : server.requests()) {
        const auto payload = testing_support::FakeEndpoint::payloadObject(request);
        // An unreadable payload ends the test here, before it is dereferenced. Both requests must
        // name the tapped event and the learner.
        ASSERT_TRUE(payload);
        EXPECT_EQ((*payload)["event"], "A");
        EXPECT_EQ((*payload)["dbid"], dbid());
    }
    EXPECT_EQ(Page_Events::eventKey, "A");
    EXPECT_EQ(Page_Events::json_data["event_num"][0]["name"], "Ann");
    EXPECT_FALSE(LoadingCoverScript::IsFailureSignShown());
    // The cover fades rather than vanishing, so the clock moves past the fade by a small margin.
    app.advance(LoadingCoverScript::FadeOutSeconds + 0.05);
    EXPECT_FALSE(LoadingCoverScript::IsShown());
}

// One way for the entry request to fail. A stopped server is a flag of its own because it gives no
// reply to spoil, and what doubles as the test's name, so it may hold only letters and digits.
struct FailedEntry {
    const char* what;
    FakeFault fault;
    bool serverDown;
    const char* line;  // the handler's own line
};

// EventsWindow already brings the test base class, so the parameter comes from the interface
// alone; TestWithParam would bring in that base a second time.
class EventsWindowFailedEntry : public EventsWindow,
                                public ::testing::WithParamInterface<FailedEntry> {};

TEST_P(EventsWindowFailedEntry, ShowsTheFailureLookAndNeverAsksForTheRanking) {
    const FailedEntry& c = GetParam();
    server.addEvent(sampleEvent("A", "春季賽", "2024-03-01", "2024-03-10"));
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);
    server.clearRequests();
    // The log is emptied after the window has opened, as the handler's line is counted below and
    // must appear exactly once.
    app.clearLog();
    // The fault begins only now: the window needs a good list first, or there would be no row to
    // tap.
    if (c.serverDown) {
        server.stop();
    } else {
        server.setFault(c.fault);
    }

    tap(*rows().at(0));
    ASSERT_TRUE(pumpUntil([] { return LoadingCoverScript::IsFailureSignShown(); }));
    // Gives a wrongly sent ranking request time to show up before the paths are looked at.
    settle();
    EXPECT_EQ(errorLines(c.line), 1);
    // A loop instead of a fixed list, so that it also holds when a stopped server has recorded
    // nothing; a path other than the entry's fails.
    for (const std::string& path : paths()) {
        EXPECT_EQ(path, "/api/kpr/events_me");
    }
    EXPECT_TRUE(Page_Events::json_data.is_null());
    // The failure look is held first and fades afterwards, so both times have to pass before the
    // cover is gone.
    app.advance(LoadingCoverScript::FailureHoldSeconds + LoadingCoverScript::FadeOutSeconds + 0.1);
    EXPECT_FALSE(LoadingCoverScript::IsShown());
    // The window stays, and the row can be tapped again.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(rows()[0]->object().activeInHierarchy());
}

// A reply that can be read but reports status zero logs a data error; the four cases that yield no
// usable reply log data empty.
INSTANTIATE_TEST_SUITE_P(
    Events, EventsWindowFailedEntry,
    ::testing::Values(FailedEntry{"StatusZero", FakeFault::StatusZero, false, "data error"},
                      FailedEntry{"HttpError", FakeFault::HttpError, false, "data empty"},
                      FailedEntry{"NotBase64", FakeFault::NotBase64, false, "data empty"},
                      FailedEntry{"WrongKey", FakeFault::WrongKey, false, "data empty"},
                      FailedEntry{"ServerDown", FakeFault::None, true, "data empty"}),
    [](const auto& info) { return std::string(info.param.what); });

// Here the entry succeeds and the second request fails. Neither the ranking nor the event key may
// be left behind, since the event page reads both as static values.
TEST_F(EventsWindow, AFailedRankingShowsTheFailureLookAndKeepsNothing) {
    server.addEvent(sampleEvent("A", "春季賽", "2024-03-01", "2024-03-10"));
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);
    server.failRequest("events_data");
    server.clearRequests();

    tap(*rows().at(0));
    ASSERT_TRUE(pumpUntil([] { return LoadingCoverScript::IsFailureSignShown(); }));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/api/kpr/events_me", "/api/kpr/events_data"}));
    EXPECT_TRUE(Page_Events::json_data.is_null());
    EXPECT_EQ(Page_Events::eventKey, "");
}

}  // namespace
