#pragma once
// Draws laid-out text with an SDL renderer: a window's, or a software renderer on a surface for
// headless screenshots. Glyphs are packed into an atlas once; a label is then one batch of
// tinted quads, with its underlines, per atlas page it uses. The software renderer draws such
// batches slowly, quad by quad: there an upright label is one texture of its own instead.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Math.hpp"
#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/GlyphCache.hpp"
#include "engine/text/LabelTextures.hpp"
#include "engine/text/PaintParams.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

class TextPainter {
public:
    /// Neither the renderer nor the cache is owned; the painter must be destroyed before the
    /// renderer, whose textures it holds.
    TextPainter(SDL_Renderer* renderer, GlyphCache& glyphs);

    void paint(const TextLayout& layout, const PaintParams& params);
    /// Ends a frame: the labels' textures that it did not draw are let go.
    void endFrame();

    /// The colour a glyph or underline is drawn in, before the opacity.
    static Color resolve(const std::optional<Color>& tagColor, const std::optional<float>& tagAlpha,
                         Color labelColor);
    /// How many atlas pages the glyphs drawn so far take.
    size_t atlasPages() const { return atlas_.pageCount(); }
    /// How many labels are kept as textures of their own (none but on the software renderer).
    size_t labelTextures() const { return labels_ ? labels_->size() : 0; }

private:
    struct Batch {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    Batch& batchFor(int page);
    void addQuad(Batch& batch, const SDL_FPoint (&corners)[4], SDL_FPoint uvMin, SDL_FPoint uvMax,
                 SDL_Color color);

    SDL_Renderer* renderer_;
    GlyphCache& glyphs_;
    GlyphAtlas atlas_;
    std::vector<Batch> batches_;  // one per page, emptied after each label; kept to reuse memory
    std::unique_ptr<LabelTextures> labels_;  // on the software renderer only
};

}  // namespace engine
