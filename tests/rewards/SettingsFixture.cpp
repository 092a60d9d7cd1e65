/*
 * Starts the whole game headless and works its settings window as a finger would. Starting waits
 * until the hub and the mission data are there; opening waits until the window has settled, so
 * that positions measured for taps and drags are final. Settings live in two places: static
 * mirrors in GameManager, which outlast the world, and rows in user.db, which the helpers read and
 * delete directly. A restart clears the first and keeps the second.
 */
#include "tests/rewards/SettingsFixture.hpp"

#include <gtest/gtest.h>

#include "data/GameManager.hpp"
#include "engine/Preferences.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"

namespace settings_testing {
namespace {

constexpr int kStartFrames = 900;
// Longer than the sheet's entrance.
constexpr double kSettle = 1.5;

Window_Settings* shownWindow() {
    auto all = engine::World::instance().findAll<Window_Settings>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

// The mirrors are static and keep their values when the world is reset. The mission dictionary
// must be emptied too, since start() waits for it to fill and would otherwise be satisfied by the
// old entries.
void resetMirrors() {
    GameManager::openSoundEffect = true;
    GameManager::openMusic = true;
    GameManager::openVibration = true;
    GameManager::openKK = true;
    GameManager::gameType1 = true;
    GameManager::gameType2 = true;
    GameManager::numberOfQuestion = 1;
    GameManager::learnMode = 0;
    GameManager::optionOfNotification = 0;
    GameManager::fontSize = 0;
    GameManager::volume_music = 1;
    GameManager::isDarkMode = false;
    Page_Mission::missionDict.clear();
}

SettingsGame::SettingsGame() {
    app.setScreenSize(1080, 2340);
    registerAllScreens();
    engine::ResourceCatalog::setDefaultLatency(0);
    start();
}

// ASSERT_TRUE returns from a void function, which a constructor does not allow, so the wait sits
// here. A failure leaves this method but not the test that called it.
void SettingsGame::start() {
    engine::ResourceCatalog::instantiate("Services", nullptr);
    app.step();
    engine::ResourceCatalog::instantiate("Runefray", nullptr);
    ASSERT_TRUE(app.runUntil(
        [] {
            return Page_Index::me && UIController::me && !UIController::me->SCS &&
                   !Page_Mission::missionDict.empty();
        },
        kStartFrames));
}

Window_Settings* SettingsGame::open() {
    UIController::OpenWindow("settings");
    EXPECT_TRUE(app.runUntil([] { return shownWindow() != nullptr; }, 120));
    // Without this wait a slider or switch could be measured while still moving.
    app.advance(kSettle);
    return shownWindow();
}

void SettingsGame::closeWindows() {
    UIController::CloseAllWindow();
    EXPECT_TRUE(app.runUntil([] { return shownWindow() == nullptr; }, 120));
}

// Pointers to the old window must not be used after this call. The mirrors are reset before the
// services start, so a value that differs from its default afterwards was loaded.
void SettingsGame::restart() {
    engine::World::reset();
    engine::Preferences::reload();
    resetMirrors();
    start();
}

std::string SettingsGame::stored(const std::string& key) const {
    const auto values = data_testing::column(app.dataDir() / "user.db",
                                             "SELECT value FROM User WHERE key = ?", {key});
    return values.empty() ? "<none>" : values.front();
}

void SettingsGame::forget(const std::string& key) const {
    data_testing::exec(app.dataDir() / "user.db", "DELETE FROM User WHERE key = ?", {key});
}

engine::Vec2 SettingsGame::at(const engine::Slider& slider, float fraction) const {
    const engine::Rect r = engine::RectTransform::of(slider.object()).worldRect();
    return {r.x + fraction * r.width, r.y + r.height / 2};
}

void SettingsGame::dragWithoutRelease(const engine::Slider& slider, float to) {
    finger.dragWithoutRelease(at(slider, slider.normalizedValue()), at(slider, to));
}

void SettingsGame::drag(const engine::Slider& slider, float to) {
    dragWithoutRelease(slider, to);
    finger.release();
    app.step();
}

void SettingsGame::tap(engine::Object& o) {
    // A hidden element fails the test here instead of letting the tap land on whatever lies at
    // that point.
    ASSERT_TRUE(o.activeInHierarchy()) << o.name() << " is not shown";
    const engine::Vec2 p = engine::RectTransform::of(o).worldRect().center();
    finger.tap(p.x, p.y);
    app.step();
}

}  // namespace settings_testing
