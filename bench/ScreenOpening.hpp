#pragma once
// Opening the game's screens headless for the drawing benchmarks: the hub as the main screen
// shows it, and the first lesson of the first book with all three question kinds.

#include <filesystem>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "engine/Platform.hpp"
#include "engine/Preferences.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "learning/Page_OneLesson.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace screen_opening {

inline constexpr double FrameSeconds = 1.0 / 60;
inline constexpr int MostFrames = 6000;
// The study list's set-up and the page change before the quiz is started.
inline constexpr int SettleFrames = 90;

inline Page_OneLesson* lessonPage() {
    auto pages = engine::World::instance().findAll<Page_OneLesson>();
    return pages.empty() ? nullptr : pages.front();
}

inline bool runUntil(bool (*condition)()) {
    engine::World& world = engine::World::instance();
    for (int i = 0; i < MostFrames && !condition(); ++i) {
        world.frame(FrameSeconds);
    }
    return condition();
}

inline void run(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::instance().frame(FrameSeconds);
    }
}

/// A fresh world on the data folder at the screen size, with the main screen and its hub shown.
inline bool openHub(const std::filesystem::path& dataDir, int width, int height) {
    engine::World::reset();
    engine::Preferences::reload();
    Page_Mission::missionDict.clear();
    engine::Time::setTargetFrameRate(60);
    engine::Platform::setScreenSize(width, height);
    engine::Platform::setDataDir(dataDir);
    registerAllScreens();
    engine::World::instance().loadScreen([] {
        engine::ResourceCatalog::instantiate("Services", nullptr);
        engine::ResourceCatalog::instantiate("Runefray", nullptr);
    });
    return runUntil([] { return UIController::me && !UIController::me->prevPageGO.empty(); });
}

/// The hub, then the first course of the first book opened as the lesson-type window opens it,
/// with all three question kinds, settled on its study list.
inline Page_OneLesson* openLesson(const std::filesystem::path& dataDir, int width, int height) {
    if (!openHub(dataDir, width, height)) {
        return nullptr;
    }
    const auto books = Page_Index::BookList();
    if (books.empty()) {
        return nullptr;
    }
    Page_Index::selectedBookLevel = books.front();
    Data_Level::selected_course = 1;
    GameManager::questionType = 7;
    GameManager::hasShowLearnsteps = true;
    UIController::openPage(Constants::onelesson, nullptr, UIController::TransitionRoundMask);
    if (!runUntil([] { return lessonPage() != nullptr; })) {
        return nullptr;
    }
    run(SettleFrames);
    return lessonPage();
}

}  // namespace screen_opening
