// The frames of a lesson page while its quiz slides in, headless: the study list goes out, the
// quiz panel and the question board come in and the first question is put up. Every frame of
// that second is run and drawn offscreen at a phone's resolution; the benchmark reports the worst
// frame and the mean, and the same for the update alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/Preferences.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/ui/Button.hpp"
#include "learning/Page_OneLesson.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMostFrames = 6000;
// The slide: the panels take 0.35 s, the board rises from 0.4 s to 0.9 s.
constexpr int kSlideFrames = 60;
// The study list's set-up and the page change before the quiz is started.
constexpr int kSettleFrames = 90;

Page_OneLesson* lessonPage() {
    auto pages = engine::World::instance().findAll<Page_OneLesson>();
    return pages.empty() ? nullptr : pages.front();
}

bool runUntil(bool (*condition)()) {
    engine::World& world = engine::World::instance();
    for (int i = 0; i < kMostFrames && !condition(); ++i) {
        world.frame(kFrameSeconds);
    }
    return condition();
}

void run(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::instance().frame(kFrameSeconds);
    }
}

// The main screen with the hub, then the first course of the first book opened as the
// lesson-type window opens it, with all three question kinds.
Page_OneLesson* openLesson(const fs::path& dataDir) {
    engine::World::reset();
    engine::Preferences::reload();
    Page_Mission::missionDict.clear();
    engine::Time::setTargetFrameRate(60);
    engine::Platform::setScreenSize(1080, 1920);
    engine::Platform::setDataDir(dataDir);
    registerAllScreens();
    engine::World::instance().loadScreen([] {
        engine::ResourceCatalog::instantiate("Services", nullptr);
        engine::ResourceCatalog::instantiate("Runefray", nullptr);
    });
    if (!runUntil([] { return UIController::me && !UIController::me->prevPageGO.empty(); })) {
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
    run(kSettleFrames);
    return lessonPage();
}

void BM_QuizSlideFrames(benchmark::State& state) {
    engine::Log::setEcho(false);
    const auto dataDir =
        fs::temp_directory_path() / ("quillmere-bench-" + std::to_string(::getpid()) + "-lesson");
    double worst = 0;
    double total = 0;
    double worstUpdate = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        Page_OneLesson* page = openLesson(dataDir);
        if (page == nullptr || !page->quizOffered() || !page->StartStep2GO) {
            state.SkipWithError("the lesson did not open with a quiz");
            break;
        }
        engine::Offscreen offscreen(1080, 1920);
        state.ResumeTiming();
        page->StartStep2GO->getComponent<engine::Button>()->click();
        for (int i = 0; i < kSlideFrames; ++i) {
            const auto started = Clock::now();
            engine::World::instance().frame(kFrameSeconds);
            const auto updated = Clock::now();
            offscreen.drawFrame();
            const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
            worstUpdate =
                std::max(worstUpdate, std::chrono::duration<double>(updated - started).count());
            worst = std::max(worst, seconds);
            total += seconds;
            ++frames;
        }
    }
    engine::World::reset();
    fs::remove_all(dataDir);
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["mean_frame_ms"] = frames > 0 ? total * 1000 / static_cast<double>(frames) : 0;
    state.counters["worst_update_ms"] = worstUpdate * 1000;
}
BENCHMARK(BM_QuizSlideFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
