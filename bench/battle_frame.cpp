// Drawing a battle frame in a real window (run under Xvfb: xvfb-run -a
// build/bench/bench_battle_frame): units of eight sprites each across the lane, particle bursts
// over a tenth of them and twenty damage numbers, then the frame presented. Each frame moves every
// unit a little, as a battle frame does, so nothing can be skipped as unchanged. With no units the
// frame is the damage numbers alone: the floor that presenting sets.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/World.hpp"
#include "engine/render/SceneDrawing.hpp"
#include "engine/render/SdlPainter.hpp"
#include "engine/world/ParticleBurst.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldCamera.hpp"
#include "engine/world/WorldText.hpp"

namespace {

namespace fs = std::filesystem;

// The SDL window and the engine's screen both take this size, so the scene is laid out for the
// surface it is drawn on.
constexpr int kWindowWidth = 540, kWindowHeight = 1170;
constexpr int kSpritesPerUnit = 8;
constexpr int kDamageNumbers = 20;
// Fewer pictures than sprites in a unit: parts 0 and 4 share part0, parts 3 and 7 share part3.
constexpr int kPictures = 4;

// Round pictures with transparent corners, as the units' parts are.
void writePictures(const fs::path& folder) {
    fs::create_directories(folder);
    for (int i = 0; i < kPictures; ++i) {
        constexpr int side = 64;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int dx = x - side / 2, dy = y - side / 2;
                // The circle has radius 32, so a pixel is inside while its squared distance is
                // below 1024. The corner at 0, 0 has 2048 and becomes 0, which is fully
                // transparent.
                const bool in = dx * dx + dy * dy < side * side / 4;
                // A row of 64 four-byte pixels has no padding, so y * side + x finds the pixel.
                // The colours stay within a byte: the last picture, i = 3, gets red 180 and green
                // 80.
                static_cast<Uint32*>(s->pixels)[y * side + x] =
                    in ? SDL_MapRGBA(s->format, 60 * i, 200 - 40 * i, 90, 255) : 0;
            }
        }
        // The names part0 to part3 must match those given to setPicture in buildBattle.
        IMG_SavePNG(s, (folder / ("part" + std::to_string(i) + ".png")).c_str());
        SDL_FreeSurface(s);
    }
}

// Returns the units' root objects only, as these are what the benchmark moves; the damage numbers
// stay where they are put. The world owns the objects, so the pointers hold only until the next
// World::reset.
std::vector<engine::Object*> buildBattle(int units) {
    engine::World::reset();
    engine::Platform::setScreenSize(kWindowWidth, kWindowHeight);
    engine::Object* camera = engine::Object::create("camera");
    camera->setLocalPosition({0, 0, -10});
    camera->addComponent<engine::WorldCamera>()->setOrthographicSize(10);
    std::vector<engine::Object*> roots;
    for (int u = 0; u < units; ++u) {
        engine::Object* unit = engine::Object::create("unit");
        // Units fill rows of 25. Of 100 units, number 30 is in column 5 of row 1 and stands at x
        // -2.4, y -5.4. The added 1 keeps the divisor above zero when there are fewer than 25
        // units.
        unit->setLocalPosition(
            {-4 + 8.0f * (u % 25) / 25, -9 + 18.0f * (u / 25) / (units / 25 + 1), 0});
        for (int part = 0; part < kSpritesPerUnit; ++part) {
            engine::Object* o = engine::Object::create("part", unit);
            // The offsets are much smaller than the 0.6 sprite size, so a unit's parts overlap and
            // are blended over one another.
            o->setLocalPosition({0.1f * (part % 3), 0.12f * part, 0});
            auto* sprite = o->addComponent<engine::SpriteRenderer>();
            sprite->setPicture("part" + std::to_string(part % kPictures));
            sprite->setColor({1, 1, 1, 1});
            sprite->size = {0.6f, 0.6f};
            sprite->setSortingOrder(part);
            // Every seventh unit is drawn with a flash, so the measured frame mixes flashing and
            // plain sprites.
            sprite->setFlashAmount(u % 7 == 0 ? 0.6f : 0);
        }
        if (u % 10 == 0) {
            auto* burst =
                engine::Object::create("hit", unit)->addComponent<engine::ParticleBurst>();
            burst->count = 12;
            // So long a lifetime keeps the particles from running out before the frames are
            // measured.
            burst->lifetime = 1e6f;
            // The order 20 sets bursts apart from the parts, which use 0 to 7, and from the damage
            // numbers at 30.
            burst->setSortingOrder(20);
        }
        roots.push_back(unit);
    }
    for (int i = 0; i < kDamageNumbers; ++i) {
        engine::Object* o = engine::Object::create("damage");
        o->setLocalPosition({-4 + 0.4f * i, 2.0f * (i % 5) - 4, 0});
        auto* text = o->addComponent<engine::WorldText>();
        // The numbers run from 3 to 326, all different and of one to three digits.
        text->setText(std::to_string(17 * i + 3));
        text->setColor({1, 0.3f, 0.2f, 1});
        text->setSize(0.6f);
        text->setSortingOrder(30);
    }
    // The world is stepped here and not in the measured loop, which only moves units and draws
    // them.
    engine::World::instance().frame(1.0 / 60);
    return roots;
}

void BM_BattleFrameInWindow(benchmark::State& state) {
    engine::Log::setEcho(false);
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    // The process id keeps two runs at the same time out of each other's pictures.
    const fs::path package =
        fs::temp_directory_path() / ("quillmere-bench-" + std::to_string(::getpid()) + "-battle");
    writePictures(package / "pictures");
    engine::Platform::setPackageDir(package);
    // SDL reads this hint when the renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the drawing's cost, not the display's refresh
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWindowWidth, kWindowHeight, 0);
    // A failed window leaves the renderer null as well, so the one check below covers both
    // failures.
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        // The enclosing braces end the painter's life before the renderer it draws with is
        // destroyed.
        engine::SdlPainter painter(renderer);
        const std::vector<engine::Object*> units = buildBattle(static_cast<int>(state.range(0)));
        float step = 0.001f;
        for (auto _ : state) {
            for (engine::Object* unit : units) {
                const engine::Vec3 p = unit->localPosition();
                unit->setLocalPosition({p.x + step, p.y, p.z});
            }
            // Turning the step round brings the units back every second frame, so they never drift
            // out of view however many iterations run.
            step = -step;
            painter.beginFrame(engine::kScreenBackground);
            engine::drawScene(painter);
            SDL_RenderPresent(renderer);
        }
        engine::World::reset();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fs::remove_all(package);
    // Counts the units' parts alone, without particles or damage numbers: 500 units give 4000.
    state.counters["sprites"] = static_cast<double>(state.range(0) * kSpritesPerUnit);
}
// The library may call the function several times for one argument while it settles the iteration
// count, so each call builds its own pictures, window and world and takes them down again.
BENCHMARK(BM_BattleFrameInWindow)
    ->ArgName("units")
    ->Arg(0)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);

}  // namespace
