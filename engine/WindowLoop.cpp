#include "engine/WindowLoop.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/Platform.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// A portrait phone shape that fits most desktop screens.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1170;

}  // namespace

int WindowLoop::run(long frames) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "quillmere: cannot open a window (%s).\n"
                     "Run it on a desktop, under Xvfb, or with --headless.\n",
                     SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, kWindowWidth, kWindowHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fit = std::min(1.0f, 0.92f * static_cast<float>(usable.h) / kWindowHeight);
    SDL_Window* window = SDL_CreateWindow(
        "Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(kWindowWidth * fit), static_cast<int>(kWindowHeight * fit),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "quillmere: cannot open a window (%s).\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }

    World& world = World::instance();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                world.requestQuit();
            }
        }
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        Platform::setScreenSize(width, height);

        const Uint64 now = SDL_GetPerformanceCounter();
        world.frame(static_cast<double>(now - last) / frequency);
        last = now;

        SDL_SetRenderDrawColor(renderer, 0xF4, 0xF1, 0xEA, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);

        const double target = 1.0 / Time::targetFrameRate();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < target) {
            SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        }
    }
    world.applicationQuit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace engine
