#pragma once
// Colour emoji glyphs as canvases, from the emoji font's one bitmap size: the font is opened at
// that size and its glyphs are scaled where they are drawn.

#include <filesystem>
#include <string>

#include "resources/tools/PictureCanvas.hpp"

typedef struct _TTF_Font TTF_Font;

namespace picture {

class GlyphSource {
public:
    /// Opens the font; throws when it cannot.
    explicit GlyphSource(const std::filesystem::path& font);
    ~GlyphSource();
    GlyphSource(const GlyphSource&) = delete;
    GlyphSource& operator=(const GlyphSource&) = delete;

    /// The glyph (or shaped sequence) of the UTF-8 text, cropped to what it paints; throws when
    /// the font draws nothing for it.
    Canvas glyph(const std::string& text) const;

private:
    bool providesFirstCharacter(const std::string& text) const;

    TTF_Font* font_;
};

}  // namespace picture
