#pragma once
// Glyphs rendered once per font, size and code point, white, for painting in any colour.

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/text/FontLibrary.hpp"

namespace engine {

/// A glyph of one font at its size (a font is one face at one size).
struct GlyphKey {
    const Font* font = nullptr;
    char32_t codepoint = 0;
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& key) const {
        return std::hash<const void*>()(key.font) ^ (std::hash<char32_t>()(key.codepoint) * 31);
    }
};

class GlyphCache {
public:
    struct Glyph {
        /// ARGB8888, white with the glyph's coverage as alpha, cut to its ink; null for a glyph
        /// without ink.
        SDL_Surface* surface = nullptr;
        /// Where the surface's top left lies from the pen position on the baseline, y down.
        int left = 0, top = 0;
    };

    GlyphCache() = default;
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// The glyph, rendered on its first request. The reference stays valid as long as the cache;
    /// the cache must not outlive the font library whose fonts it holds.
    const Glyph& get(const Font& font, char32_t codepoint);

    long hits() const { return hits_; }
    long misses() const { return misses_; }
    void resetCounters() { hits_ = misses_ = 0; }
    size_t size() const { return glyphs_.size(); }

private:
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
    long hits_ = 0, misses_ = 0;
};

}  // namespace engine
