// The events window drawn in the real window under a virtual X display against the loopback
// event server, kept as PNGs in the test output folder: the rows of a running and an ended event
// with the details of the newest one, the ended event's page with the claim button in place of the
// learner's row, its name window, and the notice of the grant over the page with the row marked
// collected.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ServerSettings.hpp"
#include "engine/HttpRequests.hpp"
#include "engine/Preferences.hpp"
#include "engine/World.hpp"
#include "rewards/Item_EventInfo.hpp"
#include "rewards/Page_Events.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/Window_GotInfo.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"
#include "tests/support/FakeEventServer.hpp"

namespace {

using namespace e2e_testing;
using namespace std::chrono_literals;
using testing_support::FakeEvent;

constexpr long kDrawFrames = 20;
// The window's slide, or a page's black fade, is over by then.
constexpr double kSettle = 1.5;
const engine::DateTime kToday(2024, 3, 5, 12, 0, 0);

FakeEvent sample(const std::string& key, const std::string& name, const std::string& type,
                 const std::string& start, const std::string& end, bool isEnd) {
    FakeEvent e;
    e.key = key;
    e.name = name;
    e.type = type;
    e.start = start + " 00:00:00";
    e.end = end + " 23:59:59";
    e.isEnd = isEnd;
    return e;
}

class WindowEvents : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    WindowEvents() {
        testing_support::useTestCipherKey();
        ::unsetenv(ServerSettings::kEventServerVariable);
        engine::Preferences::reload();
        ServerSettings::SetCommandLine(server.baseUrl(), "");
        FakeEvent ended =
            sample("winter", "冬季單字王", "correct_num", "2024-02-01", "2024-02-20", true);
        ended.rewardType = "diamond";
        ended.rewardValue = 5;
        server.addEvent(ended);
        FakeEvent running =
            sample("spring", "春季星星賽", "star_num", "2024-03-01", "2024-03-10", false);
        running.rewardValue = 300;
        server.addEvent(running);
    }

    void shoot(const std::string& name) { keepShot("events_" + name, GetParam(), kDrawFrames); }

    /// Frames with short real pauses, so that the loopback server can answer.
    bool pumpUntil(LessonDriver& learner, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            learner.app.step();
            std::this_thread::sleep_for(2ms);
        }
        return condition();
    }

    testing_support::FakeEventServer server;
};

TEST_P(WindowEvents, DrawsTheEventsWindowThenAnEndedEventsPageWithItsClaimAndTheNotice) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    learner.app.setLocalTime(kToday);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    GameManager::SetUpEventsInfo(true);
    ASSERT_TRUE(pumpUntil(learner, [] { return first<Window_Events>() != nullptr; }));
    learner.app.advance(kSettle);
    shoot("window");

    // The learner shares the second place of the ended event, which rewards three.
    const std::string me = DBManager::instance->GetMyData("dbid");
    DBManager::instance->SetMyData("name", "小華");
    server.setEventValue("winter", "p1", "Amy", 80);
    server.setEventValue("winter", "p2", "<b>阿哲</b>", 42);
    server.setEventValue("winter", me, "小華", 42);
    server.setEventValue("winter", "p3", "Leo", 10);
    Item_EventInfo* winter = nullptr;
    for (Item_EventInfo* row : engine::World::instance().findAll<Item_EventInfo>()) {
        winter = row->eventKey == "winter" ? row : winter;
    }
    ASSERT_NE(winter, nullptr);
    learner.tap(winter->openButton.get());
    ASSERT_TRUE(pumpUntil(learner, [] { return static_cast<bool>(Page_Events::me); }));
    learner.app.advance(kSettle);
    ASSERT_TRUE(Page_Events::me->GetRewardButton->object().activeInHierarchy());
    shoot("page_claim");

    learner.tap(Page_Events::me->profileButton.get());
    learner.app.advance(kSettle);
    shoot("page_name_window");
    Page_Events::me->Window_EnterUserNameWindow->setActive(false);
    learner.app.step();

    learner.tap(Page_Events::me->GetRewardButton.get());
    ASSERT_TRUE(pumpUntil(learner, [] {
        return Page_Events::me->GotInfoScript->object().activeSelf() &&
               engine::HttpRequests::instance().pending() == 0;
    }));
    learner.app.advance(kSettle);
    shoot("page_collected");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEvents,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"}),
                         windowSizeName);

}  // namespace
