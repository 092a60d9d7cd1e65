#pragma once
// Draws laid-out text with an SDL renderer: a window's, or a software renderer on a surface for
// headless screenshots. Each glyph becomes a texture once and is tinted when drawn.

#include <SDL.h>

#include <unordered_map>

#include "engine/Math.hpp"
#include "engine/text/GlyphCache.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

struct PaintParams {
    /// Where the layout box's top left goes, in the renderer's pixels.
    Vec2 origin;
    /// Positive factors applied from the origin.
    Vec2 scale{1, 1};
    /// Degrees clockwise on screen, about the origin.
    float rotation = 0;
    /// The label's colour: text without a colour tag takes it, and its alpha caps every glyph's
    /// alpha, so fading a label fades its tagged text with it.
    Color color;
    /// Multiplies every alpha (a canvas group's).
    float opacity = 1;
};

class TextPainter {
public:
    /// Neither the renderer nor the cache is owned; the painter must be destroyed before the
    /// renderer, whose textures it holds.
    TextPainter(SDL_Renderer* renderer, GlyphCache& glyphs);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void paint(const TextLayout& layout, const PaintParams& params);

    /// The colour a glyph or underline is drawn in, before the opacity.
    static Color resolve(const std::optional<Color>& tagColor, const std::optional<float>& tagAlpha,
                         Color labelColor);

private:
    SDL_Texture* textureFor(const GlyphKey& key, SDL_Surface* surface);
    void fillQuad(const SDL_FPoint (&corners)[4], Color color);

    SDL_Renderer* renderer_;
    GlyphCache& glyphs_;
    std::unordered_map<GlyphKey, SDL_Texture*, GlyphKeyHash> textures_;
};

}  // namespace engine
