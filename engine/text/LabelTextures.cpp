/*
 * Draws a label with one texture copy. paint() walks the layout once, gathering its glyphs into
 * inks_, the extent of the ink and a hash of what shapes the picture, then looks the hash up in
 * labels_. On a miss, build() composites inks_ and the underlines, scales the result and uploads
 * it, so it depends on the inks_ that paint() has just filled for the same layout. Origin and
 * opacity stay out of the key, so moving or fading a label reuses its texture. endFrame() belongs
 * after a frame's painting, since it sweeps by the drawn flags that paint() sets.
 */
#include "engine/text/LabelTextures.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/text/TextPainter.hpp"

namespace engine {
namespace {

// Folds values into a 64-bit key, in order.
class KeyHash {
public:
    void add(std::uint64_t bits) {
        // The running hash is mixed in with each value, so the same glyphs in another order, which
        // may overlap differently, give another key.
        hash_ ^= bits + 0x9E3779B97F4A7C15ULL + (hash_ << 6) + (hash_ >> 2);
        hash_ *= 0xFF51AFD7ED558CCDULL;
    }
    // Hashes the exact bits, so values that differ only in the last place give different keys.
    void add(float value) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void add(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// One pixel of the label, straight (not premultiplied) colour as the renderer blends it.
struct Pixel {
    float r, g, b, a;
};

// Paints colour at the coverage over the pixel, as blending it on the screen would, so that the
// label drawn over a page looks as its glyphs drawn one by one over it would.
void over(Pixel& p, const Color& colour, float coverage) {
    const float a = colour.a * coverage;
    // Leaving here also avoids 0 / 0 on a pixel that is still transparent, and keeps the colour it
    // was filled with.
    if (a <= 0) {
        return;
    }
    // What still shows of the pixel under the new paint. With p.a 0.5 and a 0.5, under is 0.25 and
    // out 0.75, so the new colour weighs two thirds and the old one third.
    const float under = p.a * (1 - a);
    const float out = a + under;
    p.r = (colour.r * a + p.r * under) / out;
    p.g = (colour.g * a + p.g * under) / out;
    p.b = (colour.b * a + p.b * under) / out;
    p.a = out;
}

// Alpha goes in the top byte, as ARGB8888 wants; a channel of 0.5 is 127.5 and rounds to 128.
Uint32 toArgb(const Pixel& p) {
    auto byte = [](float v) {
        return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return byte(p.a) << 24 | byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
}

// How much of the unit span from `at` the span [from, to) covers.
float overlap(float at, float from, float to) {
    // For at 3 and a span from 3.25 to 5 this is 4 - 3.25 = 0.75. A span that misses the pixel
    // gives a negative length, clamped to 0.
    return std::clamp(std::min(at + 1, to) - std::max(at, from), 0.0f, 1.0f);
}

}  // namespace

LabelTextures::LabelTextures(SDL_Renderer* renderer, GlyphCache& glyphs)
    : renderer_(renderer), glyphs_(glyphs) {}

LabelTextures::~LabelTextures() {
    for (auto& [key, label] : labels_) {
        SDL_DestroyTexture(label.texture);
    }
}

void LabelTextures::endFrame() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture);
            it = labels_.erase(it);
        } else {
            // The label must be painted again before the next call to survive it.
            it->second.drawn = false;
            ++it;
        }
    }
}

bool LabelTextures::paint(const TextLayout& layout, const PaintParams& params) {
    // Refused before any state changes, so the caller can still draw the label another way.
    if (params.rotation != 0) {
        return false;
    }
    // Reported as handled, but the label is not marked drawn, so the next endFrame() drops a
    // texture it may have.
    if (params.opacity <= 0) {
        return true;
    }
    // The ink's extent in the layout, in whole pixels: glyphs land on whole pixels in the
    // texture as the software renderer puts each glyph's quad on whole pixels.
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    KeyHash key;
    inks_.clear();
    for (const auto& glyph : layout.glyphs()) {
        const GlyphCache::Glyph& rendered = glyphs_.get(*glyph.font, glyph.codepoint);
        if (rendered.surface == nullptr) {
            continue;
        }
        // The surface pointer can be kept because the glyph cache frees surfaces only when it is
        // destroyed. Positions are rounded before they are hashed: an x of 10.2 or 10.4 with a
        // left of 1 lands on 11 either way and can share a texture.
        const Ink ink{
            rendered.surface,
            static_cast<int>(std::lround(glyph.x + static_cast<float>(rendered.left))),
            static_cast<int>(std::lround(glyph.baseline + static_cast<float>(rendered.top))),
            TextPainter::resolve(glyph.color, glyph.alpha, params.color)};
        inks_.push_back(ink);
        left = std::min(left, static_cast<float>(ink.x));
        top = std::min(top, static_cast<float>(ink.y));
        right = std::max(right, static_cast<float>(ink.x + ink.surface->w));
        bottom = std::max(bottom, static_cast<float>(ink.y + ink.surface->h));
        key.add(std::bit_cast<std::uint64_t>(glyph.font));
        key.add(static_cast<std::uint64_t>(glyph.codepoint));
        // Each half goes through 32 bits first, so that a negative y does not spread its sign over
        // x's half.
        key.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(ink.x)) << 32 |
                static_cast<std::uint32_t>(ink.y));
        key.add(ink.colour);
    }
    for (const auto& line : layout.underlines()) {
        // Widened to whole pixels, 4.3 to 9.6 becoming 4 to 10, so the extent converts exactly to
        // a buffer size. The key takes the unrounded values, because the partly covered edge
        // pixels depend on them.
        left = std::min(left, std::floor(line.left));
        top = std::min(top, std::floor(line.y));
        right = std::max(right, std::ceil(line.right));
        bottom = std::max(bottom, std::ceil(line.y + line.thickness));
        key.add(line.left);
        key.add(line.right);
        key.add(line.y);
        key.add(line.thickness);
        key.add(TextPainter::resolve(line.color, line.alpha, params.color));
    }
    // A layout with neither ink nor underlines ends here too, its bounds still at the starting
    // infinities.
    if (right <= left || bottom <= top) {
        return true;  // nothing to draw
    }
    // Kept to at least one pixel: an ink 10 wide at a scale of 0.04 would round to 0.
    const int width = std::max(1, static_cast<int>(std::lround((right - left) * params.scale.x)));
    const int height = std::max(1, static_cast<int>(std::lround((bottom - top) * params.scale.y)));
    // build() fills the transparent pixels with this colour, so it shapes the texture even when
    // each glyph has a colour of its own.
    key.add(params.color);
    key.add(static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint64_t>(height));

    auto it = labels_.find(key.value());
    if (it == labels_.end()) {
        const SDL_FRect extent{left, top, right - left, bottom - top};
        Label label = build(layout, params, extent, width, height);
        label.inLayout = extent;
        // Stored even when build() gave no texture, so the work is not repeated each frame while
        // the label keeps being painted.
        it = labels_.emplace(key.value(), label).first;
    }
    Label& label = it->second;
    label.drawn = true;
    if (label.texture == nullptr) {
        return true;
    }
    SDL_SetTextureAlphaMod(
        label.texture,
        static_cast<Uint8>(std::lround(std::clamp(params.opacity, 0.0f, 1.0f) * 255)));
    // The size is the texture's own, so the copy does not scale. With origin 100, an inLayout.x of
    // -2 and a scale of 1.5, the left edge is at 97.
    const SDL_FRect to{params.origin.x + label.inLayout.x * params.scale.x,
                       params.origin.y + label.inLayout.y * params.scale.y,
                       static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyF(renderer_, label.texture, nullptr, &to);
    return true;
}

// The extent must have whole-number edges and enclose each ink, because the loops below index
// pixels without bounds checks.
LabelTextures::Label LabelTextures::build(const TextLayout& layout, const PaintParams& params,
                                          const SDL_FRect& extent, int width, int height) {
    const float left = extent.x, top = extent.y;
    const int inkWidth = static_cast<int>(extent.w);
    const int inkHeight = static_cast<int>(extent.h);
    // Transparent pixels keep the label's colour, so that smoothing a scaled label does not
    // darken its edges.
    std::vector<Pixel> pixels(static_cast<size_t>(inkWidth) * inkHeight,
                              Pixel{params.color.r, params.color.g, params.color.b, 0});
    for (const Ink& ink : inks_) {
        // Not negative, since left is the smallest x of the inks and underlines.
        const int x0 = ink.x - static_cast<int>(left);
        const int y0 = ink.y - static_cast<int>(top);
        const SDL_Surface& s = *ink.surface;
        for (int y = 0; y < s.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                              static_cast<size_t>(y) * s.pitch);
            Pixel* out = &pixels[static_cast<size_t>(y0 + y) * inkWidth + x0];
            for (int x = 0; x < s.w; ++x) {
                over(out[x], ink.colour, static_cast<float>(row[x] >> 24) / 255);
            }
        }
    }
    for (const auto& line : layout.underlines()) {
        const Color colour = TextPainter::resolve(line.color, line.alpha, params.color);
        for (int y = 0; y < inkHeight; ++y) {
            // The share of this pixel row the underline covers; at 0 the inner loop is skipped.
            const float rows =
                overlap(top + static_cast<float>(y), line.y, line.y + line.thickness);
            for (int x = 0; x < inkWidth && rows > 0; ++x) {
                const float columns = overlap(left + static_cast<float>(x), line.left, line.right);
                // The product is the covered area: half a row and half a column make a corner
                // pixel a quarter covered.
                over(pixels[static_cast<size_t>(y) * inkWidth + x], colour, rows * columns);
            }
        }
    }

    SDL_Surface* unscaled =
        SDL_CreateRGBSurfaceWithFormat(0, inkWidth, inkHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (unscaled == nullptr) {
        return {};
    }
    for (int y = 0; y < inkHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(unscaled->pixels) +
                                              static_cast<size_t>(y) * unscaled->pitch);
        for (int x = 0; x < inkWidth; ++x) {
            row[x] = toArgb(pixels[static_cast<size_t>(y) * inkWidth + x]);
        }
    }
    SDL_Surface* drawn = unscaled;
    if (width != inkWidth || height != inkHeight) {
        // Scaled once here, smoothly, rather than at every frame's blit.
        drawn = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // A failed stretch leaves drawn null, so the label ends up without a texture; unscaled is
        // freed either way.
        if (drawn != nullptr && SDL_SoftStretchLinear(unscaled, nullptr, drawn, nullptr) != 0) {
            SDL_FreeSurface(drawn);
            drawn = nullptr;
        }
        SDL_FreeSurface(unscaled);
    }
    Label label;
    if (drawn != nullptr) {
        label.texture = SDL_CreateTextureFromSurface(renderer_, drawn);
        SDL_FreeSurface(drawn);
    }
    if (label.texture != nullptr) {
        SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    }
    return label;
}

}  // namespace engine
