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

#include "bench/ScreenOpening.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/ui/Button.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using screen_opening::FrameSeconds;

// The slide: the panels take 0.35 s, the board rises from 0.4 s to 0.9 s.
constexpr int kSlideFrames = 60;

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
        Page_OneLesson* page = screen_opening::openLesson(dataDir, 1080, 1920);
        if (page == nullptr || !page->quizOffered() || !page->StartStep2GO) {
            state.SkipWithError("the lesson did not open with a quiz");
            break;
        }
        engine::Offscreen offscreen(1080, 1920);
        state.ResumeTiming();
        page->StartStep2GO->getComponent<engine::Button>()->click();
        for (int i = 0; i < kSlideFrames; ++i) {
            const auto started = Clock::now();
            engine::World::instance().frame(FrameSeconds);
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
