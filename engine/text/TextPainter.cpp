#include "engine/text/TextPainter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Log.hpp"

namespace engine {
namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

/// Maps a point of the layout to the renderer: scaled, then turned about the origin.
class Placement {
public:
    explicit Placement(const PaintParams& params)
        : params_(params),
          cos_(std::cos(params.rotation * std::numbers::pi_v<float> / 180)),
          sin_(std::sin(params.rotation * std::numbers::pi_v<float> / 180)) {}

    SDL_FPoint operator()(float x, float y) const {
        x *= params_.scale.x;
        y *= params_.scale.y;
        return {params_.origin.x + x * cos_ - y * sin_, params_.origin.y + x * sin_ + y * cos_};
    }

private:
    const PaintParams& params_;
    float cos_, sin_;
};

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, GlyphCache& glyphs)
    : renderer_(renderer), glyphs_(glyphs) {}

TextPainter::~TextPainter() {
    for (auto& [key, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
}

Color TextPainter::resolve(const std::optional<Color>& tagColor,
                           const std::optional<float>& tagAlpha, Color labelColor) {
    Color color = tagColor.value_or(labelColor);
    color.a = std::min(tagAlpha.value_or(color.a), labelColor.a);
    return color;
}

void TextPainter::paint(const TextLayout& layout, const PaintParams& params) {
    const Placement place(params);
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
        SDL_Texture* texture = textureFor({glyph.font, glyph.codepoint}, rendered.surface);
        if (texture == nullptr) {
            continue;
        }
        SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
        SDL_SetTextureAlphaMod(texture, channel(color.a));
        // The rectangle is placed unturned at its scaled spot, then SDL turns it about the
        // origin, given relative to the rectangle.
        const float left = params.origin.x + (glyph.x + rendered.left) * params.scale.x;
        const float top = params.origin.y + (glyph.baseline + rendered.top) * params.scale.y;
        const SDL_FRect target{left, top, rendered.surface->w * params.scale.x,
                               rendered.surface->h * params.scale.y};
        if (params.rotation == 0) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &target);
        } else {
            const SDL_FPoint pivot{params.origin.x - left, params.origin.y - top};
            SDL_RenderCopyExF(renderer_, texture, nullptr, &target, params.rotation, &pivot,
                              SDL_FLIP_NONE);
        }
    }
    for (const auto& line : layout.underlines()) {
        Color color = resolve(line.color, line.alpha, params.color);
        color.a *= params.opacity;
        if (color.a <= 0) {
            continue;
        }
        const float bottom = line.y + line.thickness;
        const SDL_FPoint corners[4] = {place(line.left, line.y), place(line.right, line.y),
                                       place(line.right, bottom), place(line.left, bottom)};
        fillQuad(corners, color);
    }
}

SDL_Texture* TextPainter::textureFor(const GlyphKey& key, SDL_Surface* surface) {
    auto [it, added] = textures_.try_emplace(key, nullptr);
    if (added) {
        it->second = SDL_CreateTextureFromSurface(renderer_, surface);
        if (it->second == nullptr) {
            Log::error(std::string("text: cannot make a glyph texture: ") + SDL_GetError());
            textures_.erase(it);
            return nullptr;
        }
        SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    }
    return it->second;
}

void TextPainter::fillQuad(const SDL_FPoint (&corners)[4], Color color) {
    const SDL_Color vertexColor{channel(color.r), channel(color.g), channel(color.b),
                                channel(color.a)};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {corners[i], vertexColor, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &previous);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
    SDL_SetRenderDrawBlendMode(renderer_, previous);
}

}  // namespace engine
