/*
 * Sets the game up for servers on this machine, supplies an event for them to hold, and steps the
 * game in real time until an awaited result arrives or ten seconds pass.
 */
#include "tests/e2e/LoopbackServers.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "data/ServerSettings.hpp"
#include "engine/Preferences.hpp"
#include "tests/support/FakeEndpoint.hpp"

namespace e2e_testing {

using namespace std::chrono_literals;

void reachLoopbackServers(const std::string& eventServer, const std::string& sheet) {
    testing_support::useTestCipherKey();
    ::unsetenv(ServerSettings::kEventServerVariable);
    engine::Preferences::reload();
    ServerSettings::SetCommandLine(eventServer, sheet);
}

testing_support::FakeEvent endedWinterEvent() {
    testing_support::FakeEvent event;
    event.key = "winter";
    event.name = "冬季單字王";
    event.type = "correct_num";
    event.start = "2024-02-01 00:00:00";
    event.end = "2024-02-20 23:59:59";
    event.isEnd = true;
    return event;
}

bool pumpUntil(testing_support::HeadlessApp& app, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        app.step();
        // The servers answer in real time, which stepping frames alone does not give them.
        std::this_thread::sleep_for(2ms);
    }
    // Asked once more, so a condition met by the very last step still counts after the deadline.
    return condition();
}

}  // namespace e2e_testing
