#include "engine/text/GlyphCache.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"

namespace engine {
namespace {

Uint8 alphaAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
}

/// The smallest rectangle holding every pixel with some coverage.
SDL_Rect inkOf(const SDL_Surface* surface) {
    int left = surface->w, top = surface->h, right = 0, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(surface, x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{0, 0, 0, 0};
}

/// A copy of the ink alone: the surfaces are as tall as the font, and a software renderer
/// blends every pixel of them.
SDL_Surface* cropped(SDL_Surface* surface, const SDL_Rect& ink) {
    if (ink.w == 0) {
        return nullptr;
    }
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy != nullptr) {
        SDL_Rect source = ink;
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, &source, copy, nullptr);
    }
    return copy;
}

}  // namespace

GlyphCache::~GlyphCache() {
    for (auto& [key, glyph] : glyphs_) {
        SDL_FreeSurface(glyph.surface);
    }
}

const GlyphCache::Glyph& GlyphCache::get(const Font& font, char32_t codepoint) {
    auto [it, added] = glyphs_.try_emplace({&font, codepoint});
    if (!added) {
        ++hits_;
        return it->second;
    }
    ++misses_;
    const GlyphMetrics& metrics = font.metrics(codepoint);
    if (metrics.maxX <= metrics.minX || metrics.maxY <= metrics.minY) {
        return it->second;
    }
    Glyph& glyph = it->second;
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font.ttf(), codepoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        Log::error(std::string("fonts: cannot render a glyph: ") + TTF_GetError());
        return glyph;
    }
    // SDL_ttf starts the surface at the ascent line, or higher for a glyph that rises above it,
    // and left of the pen for a glyph that reaches back past it.
    const SDL_Rect ink = inkOf(rendered);
    glyph.left = std::min(0, metrics.minX) + ink.x;
    glyph.top = -std::max(font.ascent(), metrics.maxY) + ink.y;
    glyph.surface = cropped(rendered, ink);
    SDL_FreeSurface(rendered);
    return glyph;
}

}  // namespace engine
