/*
 * Draws a layout as textured, tinted triangles, collected per atlas page and sent with one call
 * for each page used. On a software renderer the label textures get the first try, and the quads
 * serve only for labels they turn down. The batches are shared between calls to paint, which
 * leaves them empty at its end so that no label leaks into the next.
 */
#include "engine/text/TextPainter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Clamps before scaling, as a value above 1 would wrap in 8 bits; 0.5 becomes 127.5 and rounds to
// 128.
Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color toSdlColor(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

/// Maps a point of the layout to the renderer: scaled, then turned about the origin.
class Placement {
public:
    // Converts degrees to radians and takes the sine and cosine once for the whole label.
    explicit Placement(const PaintParams& params)
        : params_(params),
          cos_(std::cos(params.rotation * std::numbers::pi_v<float> / 180)),
          sin_(std::sin(params.rotation * std::numbers::pi_v<float> / 180)) {}

    // With y pointing down, a positive angle turns clockwise: at 90 degrees (1, 0) lands at (0, 1)
    // from the origin.
    SDL_FPoint operator()(float x, float y) const {
        x *= params_.scale.x;
        y *= params_.scale.y;
        return {params_.origin.x + x * cos_ - y * sin_, params_.origin.y + x * sin_ + y * cos_};
    }

private:
    // A reference, so the parameters must outlive this object.
    const PaintParams& params_;
    float cos_, sin_;
};

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, GlyphCache& glyphs)
    : renderer_(renderer), glyphs_(glyphs), atlas_(renderer) {
    SDL_RendererInfo info{};
    // If the query fails, labels_ stays null and labels are drawn as quads.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        labels_ = std::make_unique<LabelTextures>(renderer, glyphs);
    }
}

void TextPainter::endFrame() {
    if (labels_) {
        labels_->endFrame();
    }
}

Color TextPainter::resolve(const std::optional<Color>& tagColor,
                           const std::optional<float>& tagAlpha, Color labelColor) {
    Color color = tagColor.value_or(labelColor);
    // A tag's alpha replaces that of its colour, but the label's alpha is a ceiling: 0.8 from a
    // tag on a label at 0.5 gives 0.5.
    color.a = std::min(tagAlpha.value_or(color.a), labelColor.a);
    return color;
}

// Growing the vector can move the batches, so a returned reference holds only until the next call.
TextPainter::Batch& TextPainter::batchFor(int page) {
    if (batches_.size() <= static_cast<size_t>(page)) {
        batches_.resize(page + 1);
    }
    return batches_[page];
}

void TextPainter::addQuad(Batch& batch, const SDL_FPoint (&corners)[4], SDL_FPoint uvMin,
                          SDL_FPoint uvMax, SDL_Color color) {
    // Indices count from the batch's first vertex, so the second quad uses 4, 5, 6 and 4, 6, 7.
    // Corners must come in the order of uvs: top left, top right, bottom right, bottom left.
    const int first = static_cast<int>(batch.vertices.size());
    const SDL_FPoint uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        batch.vertices.push_back({corners[i], color, uvs[i]});
    }
    batch.indices.insert(batch.indices.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
}

void TextPainter::paint(const TextLayout& layout, const PaintParams& params) {
    if (labels_ && labels_->paint(layout, params)) {
        return;
    }
    const Placement place(params);
    int firstPage = -1;
    for (const auto& glyph : layout.glyphs()) {
        const GlyphCache::Glyph& rendered = glyphs_.get(*glyph.font, glyph.codepoint);
        if (rendered.surface == nullptr) {
            continue;
        }
        Color color = resolve(glyph.color, glyph.alpha, params.color);
        color.a *= params.opacity;
        if (color.a <= 0) {
            continue;
        }
        const GlyphAtlas::Slot* slot =
            atlas_.slot({glyph.font, glyph.codepoint}, *rendered.surface);
        if (slot == nullptr) {
            continue;
        }
        // Underlines will share the page of the first drawn glyph, which saves a further draw
        // call.
        firstPage = firstPage < 0 ? slot->page : firstPage;
        const float left = glyph.x + static_cast<float>(rendered.left);
        const float top = glyph.baseline + static_cast<float>(rendered.top);
        const float right = left + static_cast<float>(rendered.surface->w);
        const float bottom = top + static_cast<float>(rendered.surface->h);
        const SDL_FPoint corners[4] = {place(left, top), place(right, top), place(right, bottom),
                                       place(left, bottom)};
        addQuad(batchFor(slot->page), corners, slot->min, slot->max, toSdlColor(color));
    }
    for (const auto& line : layout.underlines()) {
        Color color = resolve(line.color, line.alpha, params.color);
        color.a *= params.opacity;
        if (color.a <= 0) {
            continue;
        }
        // No glyph was drawn, as with underlined text whose glyphs have no surface, so any
        // existing page will do. Without one the underline is skipped.
        if (firstPage < 0) {
            firstPage = atlas_.anyPage();
        }
        const float bottom = line.y + line.thickness;
        const SDL_FPoint corners[4] = {place(line.left, line.y), place(line.right, line.y),
                                       place(line.right, bottom), place(line.left, bottom)};
        if (firstPage >= 0) {
            // Both texture corners are the same point, so the stroke has one even colour.
            addQuad(batchFor(firstPage), corners, atlas_.white(), atlas_.white(),
                    toSdlColor(color));
        }
    }
    for (size_t page = 0; page < batches_.size(); ++page) {
        Batch& batch = batches_[page];
        if (batch.indices.empty()) {
            continue;
        }
        SDL_RenderGeometry(renderer_, atlas_.page(static_cast<int>(page)), batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
        // Clearing keeps the capacity for the next label.
        batch.vertices.clear();
        batch.indices.clear();
    }
}

}  // namespace engine
