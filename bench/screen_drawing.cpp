// Drawing the game's own screens, once they have settled: the hub offscreen at a phone's
// resolution, and a lesson page in a real window (run under Xvfb: xvfb-run -a
// build/bench/bench_screen_drawing). Every iteration draws the whole frame, as the window does
// when something on it changed.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ScreenOpening.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/render/SceneDrawing.hpp"
#include "engine/render/SdlPainter.hpp"

namespace {

namespace fs = std::filesystem;

// The window's default shape.
constexpr int kWindowWidth = 540, kWindowHeight = 1170;
// The hub's buttons and pictures fade and slide in after it opens.
constexpr int kHubSettleFrames = 120;

/// A data folder of the benchmark's own, emptied before and removed after.
struct DataDir {
    explicit DataDir(const char* name)
        : path(fs::temp_directory_path() /
               ("quillmere-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataDir() {
        engine::World::reset();
        fs::remove_all(path);
    }
    fs::path path;
};

void BM_HubFrameOffscreen(benchmark::State& state) {
    engine::Log::setEcho(false);
    DataDir data("hub");
    if (!screen_opening::openHub(data.path, 1080, 1920)) {
        state.SkipWithError("the hub was never shown");
        return;
    }
    screen_opening::run(kHubSettleFrames);
    engine::Offscreen offscreen(1080, 1920);
    for (auto _ : state) {
        offscreen.drawFrame();
    }
}
BENCHMARK(BM_HubFrameOffscreen)->Unit(benchmark::kMillisecond);

/// A window as the game opens one, without waiting for the display's refresh.
class Window {
public:
    Window() {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the drawing's cost, not the display's refresh
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window_ = SDL_CreateWindow("bench", 0, 0, kWindowWidth, kWindowHeight, 0);
        renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    }
    ~Window() {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The frame drawn and presented; with "present" off only drawn and flushed, which is the part of
// the frame the game's own drawing costs.
void BM_LessonFrameInWindow(benchmark::State& state) {
    engine::Log::setEcho(false);
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const bool present = state.range(0) == 1;
    DataDir data("lesson-window");
    if (screen_opening::openLesson(data.path, kWindowWidth, kWindowHeight) == nullptr) {
        state.SkipWithError("the lesson did not open");
        return;
    }
    Window window;
    if (window.renderer() == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        engine::SdlPainter painter(window.renderer());
        for (auto _ : state) {
            painter.beginFrame(engine::kScreenBackground);
            engine::drawScene(painter);
            if (present) {
                SDL_RenderPresent(window.renderer());
            } else {
                SDL_RenderFlush(window.renderer());
            }
        }
        engine::World::reset();
    }
}
BENCHMARK(BM_LessonFrameInWindow)
    ->ArgName("present")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
