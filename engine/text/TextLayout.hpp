#pragma once
// Rich-text runs laid out in a box: lines of placed glyphs, wrapping, alignment and auto-size.
//
// Glyphs come one per code point (no shaping), each from the run's font or, when it lacks the
// glyph, from the library's fallbacks. Lines break at "\n"; with wrapping also after spaces, before
// and after CJK characters (not before closing punctuation such as "，" or "）", nor after
// opening punctuation such as "「"), and inside a word too long for the line. Spaces that end a
// line take no width.
//
// Line height: a line's natural height is the largest ascent plus the largest descent (plus the
// face's own line gap) of its glyphs, or of the font at a line break for an empty line; its
// <line-height> percent is the one in effect at its last character or its line break. The
// baseline lies one ascent below the line's top, so a smaller percent pulls the next line up.

#include <optional>
#include <vector>

#include "engine/Math.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/RichText.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct LayoutOptions {
    /// The box; 0 leaves a side unbounded. Alignment places lines within the box, so with width
    /// 0 centred lines straddle x 0 and right-aligned lines end there.
    float width = 0, height = 0;
    /// Breaks lines to the box width (when it has one); off, lines end only at line breaks.
    bool wrap = true;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    /// Auto-size, when below 1: every size shrinks by one factor, as far as this one, until the
    /// text fits the box. The factor is the largest that fits, stepping the largest size by
    /// whole pixels, and never above 1, so the text is never larger than its set sizes. Text
    /// that does not fit even then is laid out at this factor.
    float minScale = 1;
};

/// A glyph at its pen position: x where its advance starts, y on its baseline, both from the
/// box's top left with y down.
struct PlacedGlyph {
    char32_t codepoint = 0;
    Font* font = nullptr;
    float x = 0, baseline = 0;
    float advance = 0;
    /// The colour tags in effect; the painter resolves them against the label's colour.
    std::optional<Color> color;
    std::optional<float> alpha;
    bool underline = false;
};

/// An underline under a span of glyphs of the same colour, from the top of the stroke.
struct Underline {
    float left = 0, right = 0, y = 0, thickness = 1;
    std::optional<Color> color;
    std::optional<float> alpha;
};

struct TextLine {
    float top = 0, height = 0, baseline = 0;
    /// Where the line starts after alignment, and its width without spaces at its end.
    float left = 0, width = 0;
    size_t firstGlyph = 0, glyphCount = 0;
};

class TextLayout {
public:
    static TextLayout build(const std::vector<TextRun>& runs, FontLibrary& fonts,
                            const LayoutOptions& options);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<Underline>& underlines() const { return underlines_; }
    /// The width of the longest line and the height of all lines together.
    Vec2 size() const { return size_; }
    /// The factor auto-size chose for every size; 1 when the text was not shrunk.
    float scale() const { return scale_; }

private:
    static TextLayout layOut(const std::vector<TextRun>& runs, FontLibrary& fonts,
                             const LayoutOptions& options, float scale);
    bool fits(const LayoutOptions& options) const;

    std::vector<PlacedGlyph> glyphs_;
    std::vector<TextLine> lines_;
    std::vector<Underline> underlines_;
    Vec2 size_;
    float scale_ = 1;
};

}  // namespace engine
