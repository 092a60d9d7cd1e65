#pragma once
// An RGBA picture being made, in straight-alpha floats: shapes drawn by their coverage of each
// pixel, other pictures drawn resampled over it, and the whole-picture effects (tint, grey,
// mirror, outline). Pixel (0, 0) is the top left.

#include <filesystem>
#include <functional>
#include <vector>

namespace picture {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

/// A colour from 0-255 channels.
constexpr Rgba rgb(int r, int g, int b, float a = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Paints colour where inside(x, y) holds, for points in pixels; the edge pixels take the
    /// share of 4x4 samples inside, so every shape is smooth.
    void fill(const std::function<bool(float, float)>& inside, Rgba colour);
    /// Draws source over this canvas, resampled into the box (left, top, width, height) in pixels.
    void draw(const Canvas& source, float left, float top, float width, float height);

    /// Multiplies every pixel by the colour.
    void tint(Rgba colour);
    /// Turns every pixel to its lightness, lifted towards white by lift (0 to 1).
    void grey(float lift);
    /// Mirrors the picture left to right.
    void mirror();
    /// Puts a band of the colour, radius pixels wide, around everything drawn.
    void outline(Rgba colour, float radius);
    /// The smallest box holding every pixel with some alpha: left, top, right, bottom (exclusive).
    struct Bounds {
        int left, top, right, bottom;
    };
    Bounds opaqueBounds() const;
    /// The pixels inside the box, as they are.
    Canvas cropped(Bounds box) const;

    /// Writes the picture as an 8-bit RGBA PNG file.
    void savePng(const std::filesystem::path& file) const;
    /// A canvas from 8-bit RGBA bytes, row by row from the top.
    static Canvas fromBytes(int width, int height, const unsigned char* rgba, int pitch);

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void blend(int x, int y, Rgba colour, float coverage);
    /// The premultiplied colour at a point by bilinear filtering, transparent outside.
    Rgba sample(float x, float y) const;

    int width_, height_;
    std::vector<Rgba> pixels_;
};

}  // namespace picture
