#pragma once
// The game at the hub with a loopback news endpoint that answers with the test key, the outside
// links recorded instead of opened, and a pump that lets the endpoint answer between frames.

#include <functional>
#include <string>
#include <vector>

#include "tests/rewards/SettingsFixture.hpp"
#include "tests/support/FakeSheetEndpoint.hpp"

namespace info_testing {

/// The store key and the settings made ready before the game starts.
struct TestKeys {
    TestKeys();
};

class InfoGame {
public:
    InfoGame();
    ~InfoGame();
    InfoGame(const InfoGame&) = delete;
    InfoGame& operator=(const InfoGame&) = delete;

    /// Runs frames, pausing a little between them so that the endpoint can answer, until the
    /// condition holds or the real time is up.
    bool pumpUntil(const std::function<bool()>& condition);
    /// Opens a window by key and lets its entrance finish.
    void openWindow(const std::string& key);
    /// Opens a page by key through black and lets the change finish.
    void openPage(const std::string& key);

    TestKeys keys;
    testing_support::FakeSheetEndpoint sheet;
    settings_testing::SettingsGame game;
    /// The outside links opened, oldest first.
    std::vector<std::string> opened;
};

}  // namespace info_testing
