#pragma once
// The game started headless against the loopback event server, for the events window and the
// event page: the main screen at its hub, the events list fetched through the hub's button, and
// frames run with short real pauses so that the server can answer.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/Item_EventInfo.hpp"
#include "rewards/Page_Events.hpp"
#include "rewards/Window_Events.hpp"
#include "tests/support/FakeEventServer.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace rewards_testing {

/// The day the learner plays: the running sample event runs through it.
inline const engine::DateTime kToday(2024, 3, 5, 12, 0, 0);

/// An event of kind star_num with a gold reward for the first three places, from start to end
/// ("yyyy-MM-dd").
testing_support::FakeEvent sampleEvent(const std::string& key, const std::string& name,
                                       const std::string& start, const std::string& end,
                                       bool isShow = true, bool isEnd = false);

class EventsFixture : public ::testing::Test {
protected:
    EventsFixture();

    /// The services and the main screen on a device of that shape (which sets its class), run
    /// until the hub is shown.
    void startGame(int deviceWidth = 1080, int deviceHeight = 2340);
    /// The window resized after the start, as a learner drags it.
    void resizeTo(int width, int height);
    /// The hub's events button, and frames until the window has made its rows.
    Window_Events* openEventsWindow();
    /// The rows of the shown window, top first.
    std::vector<Item_EventInfo*> rows() const;
    /// A row's tap, as its button hears it.
    void tap(Item_EventInfo& row);
    /// The events window, the row of that event tapped, and frames until the event page has
    /// come in; null when it does not.
    Page_Events* openEventPage(const std::string& eventKey);
    /// A button's tap, and frames until the requests it started are answered.
    void tapAndSettle(engine::Button& button);

    /// Frames until the condition holds or the real time is up.
    bool pumpUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    /// Frames until no request is left, then the game seconds given.
    void settle(double seconds = 0);
    /// Lines logged as errors with exactly that text.
    int errorLines(std::string_view text) const;
    /// The paths the server was asked for, oldest first.
    std::vector<std::string> paths() const;
    /// The learner's player id and name as the store keeps them.
    std::string dbid() const;
    std::string name() const;

    testing_support::HeadlessApp app;
    testing_support::FakeEventServer server;
    Window_Events* window = nullptr;
};

}  // namespace rewards_testing
