#pragma once
// Every picture the screens and the battle name, each a recipe: glyphs of the colour emoji font
// over an optional backing, drawn parts, and the effects applied to the whole.

#include <string_view>
#include <vector>

#include "resources/tools/PictureCanvas.hpp"

namespace picture {

enum class Backing { None, Disc, RoundedSquare };

/// One glyph (or emoji sequence) placed on the canvas: its centre and the larger of its sides in
/// shares of the canvas; with a silhouette colour it is painted all in that colour.
struct Glyph {
    std::string_view text;
    float x = 0.5f, y = 0.5f, size = 0.9f;
    Rgba silhouette{};
};

struct Recipe {
    std::string_view name;
    std::string_view shows;
    std::vector<Glyph> glyphs{};
    Backing backing = Backing::None;
    Rgba backingColour{};
    /// Drawn over the backing, under the glyphs.
    void (*drawn)(Canvas&) = nullptr;
    /// Multiplies the finished picture; white leaves it as it is.
    Rgba tint{1, 1, 1, 1};
    float outline = 0;  // in shares of the canvas
    Rgba outlineColour{};
    /// Turned to face right: the glyphs face left, and enemies walk to the right.
    bool mirror = false;
    /// Also writes NAME_gray, the picture in lightened greys (locked things, bosses not met).
    bool grey = false;
    int size = 128;
};

/// Suffix of a picture's grey version.
constexpr std::string_view kGreySuffix = "_gray";

/// Every picture, in the order of the table.
const std::vector<Recipe>& recipes();

}  // namespace picture
