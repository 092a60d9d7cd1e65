// The floor for the idle measurement: a window of the game's shape that only clears and
// presents, paced to 120 frames a second as the game's loop is.

#include <SDL.h>

#include <cstdlib>

// Opens the window, then repeats clear, present and sleep until the number of seconds in the first
// argument, or 10 without one, has passed.
int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 1170, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double start = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    double deadline = start;
    for (double now = start; now - start < seconds;
         now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency) {
        SDL_Event event;
        // Events are drained and dropped, so a close request doesn't end the run; only the elapsed
        // time does.
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 0xF4, 0xF1, 0xEA, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        // The deadline moves in fixed steps from the start, not from the current time, so the part
        // of a millisecond cut off the sleep below doesn't add up: a wait of 8.33 ms sleeps 8, and
        // the next wait is measured against the unchanged schedule.
        deadline += 1.0 / 120;
        const double wait = deadline - static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
