/*
 * Runs the game without a display and drives it to the events window and the event page for the
 * tests. The constructor points the settings at the fake server, which has to happen before
 * startGame creates the services, and startGame comes before any of the openers. Replies take real
 * time while the game moves by frames, so the openers wait with pumpUntil and then let animations
 * finish through settle. openEventsWindow keeps the window that rows reads, and openEventPage
 * builds on both.
 */
#include "tests/rewards/EventsFixture.hpp"

#include <thread>

#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ServerSettings.hpp"
#include "engine/HttpRequests.hpp"
#include "engine/Preferences.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace rewards_testing {

namespace {

using namespace std::chrono_literals;

// Start-up is limited in frames, whereas pumpUntil is limited in real time.
constexpr int kStartFrames = 600;
// The window's slide and every fade are over by then.
constexpr double kWindowSeconds = 1.5;

}  // namespace

testing_support::FakeEvent sampleEvent(const std::string& key, const std::string& name,
                                       const std::string& start, const std::string& end,
                                       bool isShow, bool isEnd) {
    testing_support::FakeEvent e;
    e.key = key;
    e.name = name;
    // The dates are widened to whole days, so an end of 2024-02-20 lasts until 23:59:59 that day.
    e.start = start + " 00:00:00";
    e.end = end + " 23:59:59";
    e.type = "star_num";
    e.isShow = isShow;
    e.isEnd = isEnd;
    return e;
}

EventsFixture::EventsFixture() {
    testing_support::useTestCipherKey();
    ::unsetenv(ServerSettings::kEventServerVariable);
    ::unsetenv(ServerSettings::kSheetEndpointVariable);
    engine::Preferences::reload();
    // The two environment variables are cleared first, so a value set in the shell cannot compete
    // with this address.
    ServerSettings::SetCommandLine(server.baseUrl(), "");
    app.setLocalTime(kToday);
    registerAllScreens();
}

void EventsFixture::startGame(int deviceWidth, int deviceHeight) {
    app.setScreenSize(deviceWidth, deviceHeight);
    engine::ResourceCatalog::instantiate("Services", nullptr);
    // One frame lets the services start before the main screen is created.
    app.step();
    engine::ResourceCatalog::instantiate("Runefray", nullptr);
    ASSERT_TRUE(app.runUntil(
        [] { return Page_Index::me && UIController::me && !UIController::me->SCS; }, kStartFrames));
    settle();  // the list prefetched at start
    // Start-up requests are dropped, so paths and request counts hold only what the test itself
    // causes.
    server.clearRequests();
}

void EventsFixture::resizeTo(int width, int height) {
    app.setScreenSize(width, height);
    app.step();
}

Window_Events* EventsFixture::openEventsWindow() {
    GameManager::SetUpEventsInfo(true);
    // A window can be found before its title is set, so both are required.
    const auto started = [] {
        auto all = engine::World::instance().findAll<Window_Events>();
        return !all.empty() && all.front()->titleUGUI;
    };
    if (!pumpUntil(started)) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the caller checks for null.
        ADD_FAILURE() << "the events window did not open";
        return nullptr;
    }
    settle(kWindowSeconds);
    window = engine::World::instance().findAll<Window_Events>().front();
    return window;
}

std::vector<Item_EventInfo*> EventsFixture::rows() const {
    std::vector<Item_EventInfo*> found;
    if (window == nullptr) {
        return found;
    }
    for (const auto& child : window->eventInfo_contentTrans->children()) {
        if (auto* row = child->getComponent<Item_EventInfo>()) {
            found.push_back(row);
        }
    }
    return found;
}

void EventsFixture::tap(Item_EventInfo& row) {
    // Calls the button directly, without a pointer or hit test.
    row.openButton->click();
    app.step();
}

Page_Events* EventsFixture::openEventPage(const std::string& eventKey) {
    if (openEventsWindow() == nullptr) {
        return nullptr;
    }
    for (Item_EventInfo* row : rows()) {
        if (row->eventKey == eventKey) {
            tap(*row);
            if (!pumpUntil([] { return static_cast<bool>(Page_Events::me); })) {
                ADD_FAILURE() << "the event page did not open";
                return nullptr;
            }
            settle(kWindowSeconds);
            return Page_Events::me.get();
        }
    }
    ADD_FAILURE() << "no row of the event " << eventKey;
    return nullptr;
}

void EventsFixture::tapAndSettle(engine::Button& button) {
    button.click();
    app.step();
    settle();
}

bool EventsFixture::pumpUntil(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        app.step();
        // Without the pause the frames could use up their turns before a reply has had real time
        // to arrive.
        std::this_thread::sleep_for(2ms);
    }
    // Asked once more, so a condition met by the last frame before the deadline still counts.
    return condition();
}

void EventsFixture::settle(double seconds) {
    // Requests are waited for first, so the seconds that follow also cover animations their
    // replies start.
    pumpUntil([] { return engine::HttpRequests::instance().pending() == 0; });
    app.advance(seconds);
}

int EventsFixture::errorLines(std::string_view text) const {
    int n = 0;
    for (const auto& line : app.log()) {
        n += line.level == engine::LogLevel::Error && line.text == text ? 1 : 0;
    }
    return n;
}

std::vector<std::string> EventsFixture::paths() const {
    std::vector<std::string> found;
    for (const auto& request : server.requests()) {
        found.push_back(request.path);
    }
    return found;
}

std::string EventsFixture::dbid() const {
    return DBManager::instance->GetMyData("dbid");
}

std::string EventsFixture::name() const {
    return DBManager::instance->GetMyData("name");
}

}  // namespace rewards_testing
