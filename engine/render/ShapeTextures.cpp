#include "engine/render/ShapeTextures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Positions and sizes are told apart to an eighth of a pixel.
constexpr float kSteps = 8;
// Larger shapes (a whole-screen panel) are drawn as triangles rather than kept.
constexpr int kMostPixels = 1 << 21;

std::uint64_t steps(float value) {
    return static_cast<std::uint64_t>(std::lround(value * kSteps)) & 0xFFFF;
}

float quantised(float value) {
    return std::round(value * kSteps) / kSteps;
}

// The signed distance from a point to the outline, negative inside, relative to the centre of a
// box of the half size.
float roundedDistance(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - (halfWidth - radius);
    const float qy = std::abs(y) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Close to the outline, the ellipse's implicit function over the length of its gradient.
float ellipseDistance(float x, float y, float a, float b) {
    const float f = x * x / (a * a) + y * y / (b * b) - 1;
    const float gx = 2 * x / (a * a), gy = 2 * y / (b * b);
    const float gradient = std::hypot(gx, gy);
    return gradient > 0 ? f / gradient : -std::min(a, b);
}

// The texture's pixels (from its top left) that the shape wholly covers, as one rectangle: the
// rounded rectangle's band between its corners' rows, or the square inside the ellipse.
SDL_Rect opaqueInside(ShapeTextures::Shape shape, float offsetX, float offsetY,
                      const SDL_FRect& size, float radius) {
    float insetX = radius, insetY = radius;
    if (shape == ShapeTextures::Shape::Ellipse) {
        // A pixel further in than the inscribed square, clear of the soft edge.
        insetX = size.w / 2 * (1 - std::numbers::sqrt2_v<float> / 2) + 1;
        insetY = size.h / 2 * (1 - std::numbers::sqrt2_v<float> / 2) + 1;
    }
    const int left = static_cast<int>(
        std::ceil(offsetX + (shape == ShapeTextures::Shape::Ellipse ? insetX : 0)));
    const int right = static_cast<int>(
        std::floor(offsetX + size.w - (shape == ShapeTextures::Shape::Ellipse ? insetX : 0)));
    const int top = static_cast<int>(std::ceil(offsetY + insetY));
    const int bottom = static_cast<int>(std::floor(offsetY + size.h - insetY));
    return {left, top, right - left, bottom - top};
}

}  // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

ShapeTextures::~ShapeTextures() {
    for (auto& [key, entry] : shapes_) {
        SDL_DestroyTexture(entry.texture);
    }
}

void ShapeTextures::endFrame() {
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture);
            it = shapes_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

bool ShapeTextures::fill(Shape shape, const SDL_FRect& box, float radius, SDL_Color color) {
    // A pixel of room on every side for the soft edge, which reaches half a pixel out.
    const float left = std::floor(box.x) - 1, top = std::floor(box.y) - 1;
    const float offsetX = quantised(box.x - left), offsetY = quantised(box.y - top);
    const SDL_FRect size{0, 0, quantised(box.w), quantised(box.h)};
    const int width = static_cast<int>(std::ceil(offsetX + size.w + 1));
    const int height = static_cast<int>(std::ceil(offsetY + size.h + 1));
    if (size.w < 1 || size.h < 1 || static_cast<long>(width) * height > kMostPixels) {
        return false;
    }
    radius = shape == Shape::Ellipse ? 0 : quantised(radius);
    std::uint64_t key = static_cast<std::uint64_t>(shape);
    for (float value : {offsetX, offsetY, size.w, size.h, radius}) {
        key = key * 0x9E3779B97F4A7C15ULL ^ steps(value);
    }
    key = key * 0x9E3779B97F4A7C15ULL ^
          (static_cast<std::uint64_t>(color.r) << 24 | color.g << 16 | color.b << 8 | color.a);
    auto it = shapes_.find(key);
    if (it == shapes_.end()) {
        Entry entry;
        entry.texture = build(shape, offsetX, offsetY, size, radius, color, width, height);
        it = shapes_.emplace(key, entry).first;
    }
    it->second.drawn = true;
    if (it->second.texture == nullptr) {
        return false;
    }
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    const SDL_Rect inner =
        color.a == 255 ? opaqueInside(shape, offsetX, offsetY, size, radius) : SDL_Rect{0, 0, 0, 0};
    if (inner.w <= 0 || inner.h <= 0) {
        const SDL_Rect to{x, y, width, height};
        SDL_RenderCopy(renderer_, it->second.texture, nullptr, &to);
        return true;
    }
    // Blending costs far more than filling: the wholly covered middle is filled, and only the
    // band around it, where the edge is, comes from the texture.
    const SDL_Rect parts[4] = {{0, 0, width, inner.y},
                               {0, inner.y + inner.h, width, height - inner.y - inner.h},
                               {0, inner.y, inner.x, inner.h},
                               {inner.x + inner.w, inner.y, width - inner.x - inner.w, inner.h}};
    for (const SDL_Rect& part : parts) {
        if (part.w > 0 && part.h > 0) {
            const SDL_Rect to{x + part.x, y + part.y, part.w, part.h};
            SDL_RenderCopy(renderer_, it->second.texture, &part, &to);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect middle{x + inner.x, y + inner.y, inner.w, inner.h};
    SDL_RenderFillRect(renderer_, &middle);
    return true;
}

SDL_Texture* ShapeTextures::build(Shape shape, float offsetX, float offsetY, const SDL_FRect& box,
                                  float radius, SDL_Color color, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    const float halfWidth = box.w / 2, halfHeight = box.h / 2;
    const float centreX = offsetX + halfWidth, centreY = offsetY + halfHeight;
    const Uint32 rgb = static_cast<Uint32>(color.r) << 16 | color.g << 8 | color.b;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // Measured at the pixel's centre: full half a pixel inside, none half a pixel out.
            const float px = static_cast<float>(x) + 0.5f - centreX;
            const float py = static_cast<float>(y) + 0.5f - centreY;
            const float distance = shape == Shape::Ellipse
                                       ? ellipseDistance(px, py, halfWidth, halfHeight)
                                       : roundedDistance(px, py, halfWidth, halfHeight, radius);
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            const auto alpha = static_cast<Uint32>(std::lround(coverage * color.a));
            row[x] = alpha << 24 | rgb;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace engine
