/*
 * Composes a picture from float pixels stored row by row with straight alpha. fill and draw take
 * sixteen sample points per pixel and hand the resulting colour to blend, which lays it over what
 * is there. Colours are averaged and layered in premultiplied form and turned back to straight
 * alpha for storage. The effects rewrite the pixels in place, so their order matters: an outline
 * added after tint keeps its own colour. Bytes appear only in fromBytes and savePng.
 */
#include "resources/tools/PictureCanvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picture {
namespace {

constexpr int kSamples = 4;  // per side, for the coverage of shapes and resampling

// Weighting by alpha keeps clear pixels from darkening a mix: opaque white and clear black, half
// each, give 0.5 in all four channels, which straight turns back into white at alpha 0.5.
Rgba premultiplied(Rgba c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Without alpha there is no colour to recover, and the division would be by zero.
Rgba straight(Rgba p) {
    if (p.a <= 0) {
        return {};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// The lower colour counts by what the upper one lets through: white at alpha 0.5 over opaque black
// gives opaque grey 0.5.
Rgba over(Rgba top, Rgba below) {
    const Rgba t = premultiplied(top);
    const Rgba b = premultiplied(below);
    const float keep = 1 - t.a;
    return straight({t.r + b.r * keep, t.g + b.g * keep, t.b + b.b * keep, t.a + b.a * keep});
}

unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// Pixels start as transparent black. The cast comes before the product so that it is computed in
// size_t.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

// Does not check x and y, so callers clip to the canvas first. Zero coverage leaves the pixel
// untouched.
void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    colour.a *= coverage;
    if (colour.a > 0) {
        pixels_[index(x, y)] = over(colour, pixels_[index(x, y)]);
    }
}

void Canvas::fill(const std::function<bool(float, float)>& inside, Rgba colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel; eight hits of
                    // sixteen give coverage 0.5.
                    hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
                }
            }
            blend(x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

Rgba Canvas::sample(float x, float y) const {
    // Texel centres sit at half-pixel positions.
    const float fx = x - 0.5f, fy = y - 0.5f;
    // floor, not a plain cast, because positions left of the first centre are negative: x = 0.2
    // gives fx = -0.3 and must start at pixel -1, not 0.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    Rgba sum;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx, py = y0 + dy;
            // A neighbour outside adds nothing yet its weight is not shared out, so the picture
            // fades to transparent across its border.
            if (px < 0 || py < 0 || px >= width_ || py >= height_) {
                continue;
            }
            const float w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const Rgba p = premultiplied(at(px, py));
            sum = {sum.r + p.r * w, sum.g + p.g * w, sum.b + p.b * w, sum.a + p.a * w};
        }
    }
    // Still premultiplied, unlike what at() returns, so draw can add samples up directly.
    return sum;
}

void Canvas::draw(const Canvas& source, float left, float top, float width, float height) {
    // Source pixels per target pixel: a source 100 wide drawn 50 wide gives 2. The box must have a
    // non-zero width and height.
    const float scaleX = source.width_ / width, scaleY = source.height_ / height;
    // Clips the box to the canvas, which blend relies on; a box wholly outside leaves an empty
    // range and draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(left + width)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(top + height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgba sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = (x + (sx + 0.5f) / kSamples - left) * scaleX;
                    const float v = (y + (sy + 0.5f) / kSamples - top) * scaleY;
                    const Rgba p = source.sample(u, v);
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                }
            }
            constexpr float n = kSamples * kSamples;
            // Samples beyond the source count as transparent, so the mean alpha already carries
            // the coverage of the box's edges and blend gets 1.
            const Rgba mean = straight({sum.r / n, sum.g / n, sum.b / n, sum.a / n});
            blend(x, y, mean, 1);
        }
    }
}

void Canvas::tint(Rgba colour) {
    for (auto& p : pixels_) {
        p = {p.r * colour.r, p.g * colour.g, p.b * colour.b, p.a * colour.a};
    }
}

void Canvas::grey(float lift) {
    for (auto& p : pixels_) {
        // The weights add up to 1, so white stays white. With lift 0.5, a lightness of 0.4 becomes
        // 0.7.
        const float light = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        const float v = light + (1 - light) * lift;
        p = {v, v, v, p.a};
    }
}

void Canvas::mirror() {
    for (int y = 0; y < height_; ++y) {
        std::reverse(pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, y)),
                     pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, y) + width_));
    }
}

void Canvas::outline(Rgba colour, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    // Kept apart from the picture, because writing the band into pixels_ during the scan would let
    // it grow from itself. The band is cut off at the canvas edge, so the drawing needs a margin
    // as wide as the radius.
    Canvas band(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float strongest = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px < 0 || py < 0 || px >= width_ || py >= height_) {
                        continue;
                    }
                    // The band's edge falls off over the last pixel of its reach.
                    const float near = std::clamp(
                        radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)),
                        0.0f, 1.0f);
                    // With radius 3, an opaque neighbour 2.5 away counts fully, one 3 away by half
                    // and one 3.5 away not at all. Taking the maximum keeps many neighbours from
                    // adding up.
                    strongest = std::max(strongest, at(px, py).a * near);
                }
            }
            band.pixels_[index(x, y)] = {colour.r, colour.g, colour.b, colour.a * strongest};
        }
    }
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // The picture stays on top; the band shows through its soft edges.
        pixels_[i] = over(pixels_[i], band.pixels_[i]);
    }
}

Canvas::Bounds Canvas::opaqueBounds() const {
    // Starts inside out, so the first pixel found sets all four sides, and an empty picture is
    // still recognisable afterwards.
    Bounds b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a > 0.02f) {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                     std::max(b.bottom, y + 1)};
            }
        }
    }
    if (b.right <= b.left) {
        return {0, 0, 0, 0};
    }
    return b;
}

// The box must lie within this canvas, since at() does not check its range.
Canvas Canvas::cropped(Bounds box) const {
    Canvas c(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < c.height_; ++y) {
        for (int x = 0; x < c.width_; ++x) {
            c.pixels_[c.index(x, y)] = at(box.left + x, box.top + y);
        }
    }
    return c;
}

void Canvas::savePng(const std::filesystem::path& file) const {
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const auto& p : pixels_) {
        // A fully transparent pixel carries no colour, so equal pictures give equal bytes.
        const unsigned char alpha = toByte(p.a);
        const auto channel = [alpha](float v) -> unsigned char {
            return alpha == 0 ? 0 : toByte(v);
        };
        bytes.insert(bytes.end(), {channel(p.r), channel(p.g), channel(p.b), alpha});
    }
    // The surface borrows the bytes rather than copying them, so the vector must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    }
    // Written under another name first, so an interrupted write does not leave half a picture at
    // the target.
    const std::filesystem::path partial = file.string() + ".part";
    const int written = IMG_SavePNG(surface, partial.c_str());
    SDL_FreeSurface(surface);
    if (written != 0) {
        throw std::runtime_error("cannot write " + partial.string() + ": " + IMG_GetError());
    }
    std::filesystem::rename(partial, file);
}

Canvas Canvas::fromBytes(int width, int height, const unsigned char* rgba, int pitch) {
    Canvas c(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // pitch is the byte length of a row and may include padding beyond width * 4.
            const unsigned char* p = rgba + static_cast<ptrdiff_t>(y) * pitch + x * 4;
            c.pixels_[c.index(x, y)] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    }
    return c;
}

}  // namespace picture
