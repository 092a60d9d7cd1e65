#pragma once
// A headless surface to draw frames into, with no display: tests and tools take pictures of
// what the screen would show.

#include <filesystem>
#include <memory>

#include "engine/Math.hpp"
#include "engine/render/SdlPainter.hpp"

namespace engine {

class Offscreen {
public:
    /// A surface at the Platform screen size.
    Offscreen();
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    int width() const;
    int height() const;
    SdlPainter& painter() { return *painter_; }
    /// Clears to the background and draws every canvas, as the window does each frame.
    void drawFrame(Color background = kScreenBackground);
    /// The colour of a pixel, counted from the bottom-left pixel as the screen is.
    Color pixel(int x, int y) const;
    /// Writes what has been drawn as a PNG; false (logged) when it cannot.
    bool screenshot(const std::filesystem::path& path);

    /// Draws the current frame into a fresh surface at the screen size and saves it as a PNG.
    static bool capture(const std::filesystem::path& path);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;  // goes before the renderer that holds its textures
};

}  // namespace engine
