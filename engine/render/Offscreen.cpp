/*
 * Draws the scene into a memory surface through SDL's software renderer, for reading single pixels
 * or saving a picture. The surface, the renderer on it and the painter over both are made in that
 * order and released in reverse. Reading a pixel first flushes the painter and then the renderer.
 */
#include "engine/render/Offscreen.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Platform.hpp"
#include "engine/render/SceneDrawing.hpp"

namespace engine {

Offscreen::Offscreen() : Offscreen(Platform::screenWidth(), Platform::screenHeight()) {}

Offscreen::Offscreen(int width, int height) {
    // A width or height below 1 is raised to 1.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_ == nullptr) {
        // Copied before the surface is freed, as later SDL calls may replace the message. The
        // destructor does not run when a constructor throws, so the surface is freed here.
        const std::string reason = SDL_GetError();
        SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make an offscreen surface: " + reason);
    }
    painter_ = std::make_unique<SdlPainter>(renderer_, surface_);
    painter_->beginFrame(kScreenBackground);
}

Offscreen::~Offscreen() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int Offscreen::width() const {
    return surface_->w;
}
int Offscreen::height() const {
    return surface_->h;
}

void Offscreen::drawFrame(Color background) {
    painter_->beginFrame(background);
    drawScene(*painter_);
    SDL_RenderFlush(renderer_);  // the renderer batches; the frame is only drawn once flushed
}

Color Offscreen::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    // Drawing is held back until something reads the pixels.
    painter_->flush();
    SDL_RenderFlush(renderer_);
    // y counts upwards from the bottom while the surface stores its top row first: at height 100,
    // y = 0 reads row 99. The pitch is in bytes, so the row is found before the cast to 32-bit
    // pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                      static_cast<size_t>(surface_->h - 1 - y) * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool Offscreen::screenshot(const std::filesystem::path& path) {
    return painter_->screenshot(path);
}

bool Offscreen::capture(const std::filesystem::path& path) {
    // Sized to the platform's screen; if the surface cannot be made, this throws instead of
    // returning false.
    Offscreen offscreen;
    offscreen.drawFrame();
    return offscreen.screenshot(path);
}

}  // namespace engine
