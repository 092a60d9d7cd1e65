/*
 * Runs the game against a loopback sheet endpoint and records outside links in a list instead of
 * opening them. The members are built in order, so the keys are ready and the endpoint exists
 * before the game starts; the constructor's body then points the settings at them. Those settings
 * are shared by the whole process, so the destructor puts the opener and the endpoint back.
 */
#include "tests/rewards/InfoFixture.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "data/ServerSettings.hpp"
#include "engine/Preferences.hpp"
#include "screens/UIController.hpp"

namespace info_testing {
namespace {

using namespace std::chrono_literals;

// Longer than a window's entrance and a page's change through black.
constexpr double kSettle = 1.5;

}  // namespace

TestKeys::TestKeys() {
    testing_support::useTestCipherKey();
    for (const char* variable :
         {ServerSettings::kEventServerVariable, ServerSettings::kSheetEndpointVariable,
          ServerSettings::kStoreListingVariable, ServerSettings::kSupportMailVariable}) {
        ::unsetenv(variable);
    }
    engine::Preferences::reload();
}

InfoGame::InfoGame() {
    ServerSettings::SetCommandLine("", sheet.url());
    ServerSettings::SetLinksCommandLine("", "");
    ServerSettings::SetLinkOpener([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
}

// The opener holds a pointer to this object and must not outlive it.
InfoGame::~InfoGame() {
    ServerSettings::SetLinkOpener({});
    ServerSettings::SetCommandLine("", "");
}

// The limit is ten seconds of real time, as the endpoint answers on the real clock. The condition
// is asked once more at the end, so one met by the last frame still counts.
bool InfoGame::pumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        game.app.step();
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

void InfoGame::openWindow(const std::string& key) {
    UIController::OpenWindow(key);
    game.app.advance(kSettle);
}

void InfoGame::openPage(const std::string& key) {
    UIController::openPage(key, nullptr, UIController::TransitionFadeBlack);
    game.app.advance(kSettle);
}

}  // namespace info_testing
