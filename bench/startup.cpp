// The time from the start of a run to the hub shown, headless, on a first launch (empty data
// folder) and on a later one (the data folder kept), each also as a multiple of the floor: opening
// the two databases once and reading from them. Plus one idle frame of the hub.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/Preferences.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/UIController.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
// Far more frames than the way to the hub takes; running out of them is a failure.
constexpr int kMostFrames = 6000;

fs::path scratchDir(const char* name) {
    return fs::temp_directory_path() /
           ("quillmere-bench-" + std::to_string(::getpid()) + "-" + name);
}

bool hubShown() {
    return UIController::me && !UIController::me->prevPageGO.empty() &&
           UIController::me->prevPageGO.front() &&
           UIController::me->prevPageGO.front()->name() == "PagePrefab_Index" &&
           !UIController::me->SCS;
}

Page_FrontPage* titlePage() {
    auto pages = engine::World::instance().findAll<Page_FrontPage>();
    return pages.empty() ? nullptr : pages.front();
}

struct Boot {
    bool reached = false;
    int frames = 0;
};

// A run as the executable starts it: a fresh world on the data folder, every screen registered,
// the title screen; then the start button tapped as soon as the page has started, and frames until
// the hub is shown with the start cover gone.
Boot bootToHub(const fs::path& dataDir) {
    engine::World::reset();
    // A fresh process has no preferences or mission records in memory yet: they come from the
    // data folder.
    engine::Preferences::reload();
    Page_Mission::missionDict.clear();
    engine::Time::setTargetFrameRate(60);
    engine::Platform::setScreenSize(1080, 2340);
    engine::Platform::setDataDir(dataDir);
    registerAllScreens();
    loadTitleScreen();
    engine::World& world = engine::World::instance();
    Boot boot;
    bool tapped = false;
    for (; boot.frames < kMostFrames && !hubShown(); ++boot.frames) {
        if (!tapped) {
            // The button listens from the page's start on.
            Page_FrontPage* page = titlePage();
            if (page != nullptr && page->OpenIndexButton && page->text_version &&
                !page->text_version->text().empty()) {
                page->OpenIndexButton->click();
                tapped = true;
            }
        }
        world.frame(kFrameSeconds);
    }
    boot.reached = hubShown();
    return boot;
}

// The floor of any start-up: copies of the package's two databases opened, read from and closed.
double databaseFloorSeconds(const fs::path& dir) {
    const auto started = Clock::now();
    for (const char* file : {"content.db", "user.db"}) {
        sqlite3* db = nullptr;
        const std::string path = (dir / file).string();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
    return std::chrono::duration<double>(Clock::now() - started).count();
}

fs::path floorCopies() {
    const auto dir = scratchDir("floor");
    fs::create_directories(dir);
    for (const char* file : {"content.db", "user.db"}) {
        fs::copy_file(engine::Platform::packageDir() / file, dir / file,
                      fs::copy_options::overwrite_existing);
    }
    return dir;
}

// The floor's median over many openings, to divide the start-ups by.
double floorSeconds() {
    static const double seconds = [] {
        const auto dir = floorCopies();
        constexpr int kRounds = 51;
        std::vector<double> samples;
        for (int i = 0; i < kRounds; ++i) {
            samples.push_back(databaseFloorSeconds(dir));
        }
        std::sort(samples.begin(), samples.end());
        fs::remove_all(dir);
        return samples[kRounds / 2];
    }();
    return seconds;
}

void quietLog() {
    engine::Log::setEcho(false);
}

void BM_DatabaseFloor(benchmark::State& state) {
    const auto dir = floorCopies();
    for (auto _ : state) {
        benchmark::DoNotOptimize(databaseFloorSeconds(dir));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_DatabaseFloor)->Unit(benchmark::kMicrosecond);

void BM_StartToHub(benchmark::State& state) {
    const bool firstLaunch = state.range(0) == 1;
    quietLog();
    const auto dataDir = scratchDir(firstLaunch ? "first" : "later");
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    if (!firstLaunch) {
        // The first launch copies the learner's database in; later ones find it.
        if (!bootToHub(dataDir).reached) {
            state.SkipWithError("the hub was never shown");
            return;
        }
    }
    int errors = 0;
    const int sink = engine::Log::addSink([&errors](engine::LogLevel level, const std::string&) {
        errors += level == engine::LogLevel::Error ? 1 : 0;
    });
    Boot boot;
    double seconds = 0;
    for (auto _ : state) {
        if (firstLaunch) {
            state.PauseTiming();
            fs::remove_all(dataDir);
            fs::create_directories(dataDir);
            state.ResumeTiming();
        }
        const auto started = Clock::now();
        boot = bootToHub(dataDir);
        seconds += std::chrono::duration<double>(Clock::now() - started).count();
        if (!boot.reached) {
            state.SkipWithError("the hub was never shown");
            break;
        }
    }
    engine::Log::removeSink(sink);
    engine::World::reset();
    fs::remove_all(dataDir);
    const double perStart = seconds / static_cast<double>(state.iterations());
    state.counters["frames"] = boot.frames;
    state.counters["x_floor"] = perStart / floorSeconds();
    state.counters["log_errors"] = benchmark::Counter(errors, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToHub)->ArgName("first_launch")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_IdleHubFrame(benchmark::State& state) {
    quietLog();
    const auto dataDir = scratchDir("idle");
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    if (!bootToHub(dataDir).reached) {
        state.SkipWithError("the hub was never shown");
        return;
    }
    engine::World& world = engine::World::instance();
    for (auto _ : state) {
        world.frame(kFrameSeconds);
    }
    engine::World::reset();
    fs::remove_all(dataDir);
}
BENCHMARK(BM_IdleHubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
