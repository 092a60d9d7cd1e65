#pragma once
// Whole labels composited once into textures of their own, for the software renderer: it draws a
// batch of glyph quads one small modulated blit at a time, and a label's single unmodulated blit
// costs far less. A texture is found again by what the label would draw (its glyphs, underlines,
// colours and drawn size), so it is rebuilt only when one of them changes, and is dropped when a
// frame goes by without it.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/GlyphCache.hpp"
#include "engine/text/PaintParams.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

class LabelTextures {
public:
    /// Neither owned; must be destroyed before the renderer, whose textures it holds.
    LabelTextures(SDL_Renderer* renderer, GlyphCache& glyphs);
    ~LabelTextures();
    LabelTextures(const LabelTextures&) = delete;
    LabelTextures& operator=(const LabelTextures&) = delete;

    /// Draws the layout (params' origin in the renderer's pixels, y down) as one texture; false
    /// when it is turned, which only the glyph batches draw.
    bool paint(const TextLayout& layout, const PaintParams& params);
    /// Drops the textures that were not drawn since the last call.
    void endFrame();
    size_t size() const { return labels_.size(); }

private:
    struct Label {
        SDL_Texture* texture = nullptr;  // null for a label without ink
        SDL_FRect inLayout{};            // where the texture lies in the layout, unscaled
        bool drawn = true;
    };
    /// A glyph's coverage where it lands in the layout, in whole pixels, and its colour.
    struct Ink {
        const SDL_Surface* surface;
        int x, y;
        Color colour;
    };
    /// The label's glyphs (in inks_) and underlines composited over the extent of its ink in
    /// the layout, scaled to the drawn size.
    Label build(const TextLayout& layout, const PaintParams& params, const SDL_FRect& extent,
                int width, int height);

    SDL_Renderer* renderer_;
    GlyphCache& glyphs_;
    std::unordered_map<std::uint64_t, Label> labels_;
    std::vector<Ink> inks_;  // the label being drawn's; kept to reuse memory
};

}  // namespace engine
