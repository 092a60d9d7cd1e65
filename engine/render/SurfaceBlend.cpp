#include "engine/render/SurfaceBlend.hpp"

namespace engine {

bool canBlendInto(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

void blendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect area{};
    if (!canBlendInto(surface) || SDL_IntersectRect(&rect, &whole, &area) == SDL_FALSE) {
        return;
    }
    // Alpha out of 256, so that the sums divide by a shift; opaque stays opaque.
    const Uint32 alpha = color.a + (color.a >> 7);
    const Uint32 keep = 256 - alpha;
    const Uint32 source = 0xFF000000u | static_cast<Uint32>(color.r) << 16 |
                          static_cast<Uint32>(color.g) << 8 | color.b;
    // Red and blue, then alpha and green, each pair in one word with room to multiply.
    const Uint32 redBlue = (source & 0x00FF00FF) * alpha;
    const Uint32 alphaGreen = ((source >> 8) & 0x00FF00FF) * alpha;
    if (SDL_MUSTLOCK(&surface)) {
        SDL_LockSurface(&surface);
    }
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                                static_cast<size_t>(y) * surface.pitch) +
                      area.x;
        for (int x = 0; x < area.w; ++x) {
            const Uint32 under = pixel[x];
            const Uint32 rb = ((redBlue + (under & 0x00FF00FF) * keep) >> 8) & 0x00FF00FF;
            const Uint32 ag = (alphaGreen + ((under >> 8) & 0x00FF00FF) * keep) & 0xFF00FF00;
            pixel[x] = rb | ag;
        }
    }
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
}

}  // namespace engine
