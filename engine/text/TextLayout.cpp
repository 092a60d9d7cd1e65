/*
 * Turns styled runs into positioned glyphs, lines and underlines. The runs are first flattened
 * into one list of items with their fonts and advances; that list is then cut into lines, which
 * are measured, aligned and stacked downwards. Vertical alignment waits for the last line because
 * it needs the total height, and underlines come last because they need the final baselines.
 * Auto-size repeats the whole process at smaller factors and keeps the layout of the largest size
 * found to fit.
 */
#include "engine/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/text/Utf8.hpp"

namespace engine {
namespace {

// Where an underline sits and how thick it is, in ems of the largest glyph it runs under.
constexpr float kUnderlineOffset = 0.1f;
constexpr float kUnderlineThickness = 0.05f;
// Room for rounding when a line is measured against the box.
constexpr float kTolerance = 0.01f;

struct Item {
    char32_t codepoint;
    Font* font;       // the font that draws it
    Font* preferred;  // the run's own font, whose metrics an empty line takes
    // Points into the caller's runs, so an item must not outlive them.
    const TextStyle* style;
    float advance;
    float cspace;
};

bool isSpace(char32_t c) {
    return c == U' ';
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, bopomofo, Han
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

// Punctuation that must not start a line, and punctuation that must not end one.
bool closes(char32_t c) {
    constexpr std::u32string_view kClosing =
        U",.;:!?)]}%'\"，。、．：；！？）］｝」』》〉】〕〗〙〛’”…‥・ー～";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool opens(char32_t c) {
    constexpr std::u32string_view kOpening = U"([{（［｛「『《〈【〔〖〘〚‘“";
    return kOpening.find(c) != std::u32string_view::npos;
}

// A break is refused before a space and allowed after it, so spaces stay at the end of the line
// they follow, where layOut trims them.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isSpace(after)) {
        return false;
    }
    if (isSpace(before)) {
        return true;
    }
    // One CJK neighbour is enough, so a Latin word next to a kana may be split from it, while two
    // Latin letters may not be split here.
    return (isCjk(before) || isCjk(after)) && !closes(after) && !opens(before);
}

// Fonts are compared by pointer, so a pair that straddles a fallback or a change of size gets no
// kerning.
float kerningBetween(const Item& left, const Item& right) {
    return left.font == right.font
               ? static_cast<float>(left.font->kerning(left.codepoint, right.codepoint))
               : 0.0f;
}

std::vector<Item> itemsOf(const std::vector<TextRun>& runs, FontLibrary& fonts, float scale) {
    std::vector<Item> items;
    for (const auto& run : runs) {
        // Sizes are whole pixels and at least 1: size 20 at scale 0.72 gives 14.4, so 14.
        const int size = std::max(1, static_cast<int>(std::lround(run.style.size * scale)));
        Font* preferred = fonts.font(run.style.font, size);
        if (preferred == nullptr) {
            // A run without a font is dropped whole, its line breaks included.
            continue;
        }
        for (char32_t c : decodeUtf8(run.text)) {
            // A tab counts as one space from here on, for breaking and trimming too. Other control
            // characters vanish, so "\r\n" is a single line break.
            if (c == U'\t') {
                c = U' ';
            } else if (c < 0x20 && c != U'\n') {
                continue;
            }
            // A line break skips the fallback search and has no width; it is kept as an item
            // because its font and style shape the line.
            Font* font = c == U'\n' ? preferred : fonts.fontFor(c, *preferred);
            const float advance = c == U'\n' ? 0.0f : font->metrics(c).advance;
            items.push_back({c, font, preferred, &run.style, advance, run.style.cspace * scale});
        }
    }
    return items;
}

struct LineEnd {
    size_t end;   // one past the line's last item, the line break excluded
    size_t next;  // where the next line starts
    bool hard;    // ended by a line break
};

// Scans from start and returns where the line stops; a wrapWidth of 0 turns wrapping off. The
// widths are summed as in layOut, so both agree on where glyphs fall.
LineEnd findLineEnd(const std::vector<Item>& items, size_t start, float wrapWidth) {
    float x = 0;
    // 0 can stand for "none yet": a break is recorded only at i > start, so a real one is greater
    // than start.
    size_t lastBreak = 0;
    for (size_t i = start; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.codepoint == U'\n') {
            return {i, i + 1, true};
        }
        if (i > start) {
            if (canBreakBetween(items[i - 1].codepoint, item.codepoint)) {
                lastBreak = i;
            }
            x += kerningBetween(items[i - 1], item);
        }
        // The first item is accepted however wide it is; otherwise a box narrower than one glyph
        // would give empty lines forever. Spaces may run past the edge, since they are trimmed
        // later.
        if (wrapWidth > 0 && i > start && !isSpace(item.codepoint) &&
            x + item.advance > wrapWidth + kTolerance) {
            // Back to the last place a break is allowed; a word longer than the line breaks
            // where it overflows.
            const size_t at = lastBreak > start ? lastBreak : i;
            return {at, at, false};
        }
        // The spacing is added after the check, so the spacing behind a line's last glyph never
        // forces a wrap.
        x += item.advance + item.cspace;
    }
    return {items.size(), items.size(), false};
}

}  // namespace

// Tries the full size first and searches only if that overflows. Each trial is a complete layout,
// because rounded font sizes and line breaks change with the factor.
TextLayout TextLayout::build(const std::vector<TextRun>& runs, FontLibrary& fonts,
                             const LayoutOptions& options) {
    TextLayout full = layOut(runs, fonts, options, 1);
    if (options.minScale >= 1 || full.fits(options)) {
        return full;
    }
    float largest = 0;
    for (const auto& run : runs) {
        largest = std::max(largest, run.style.size);
    }
    // Binary search on the largest size in whole pixels, from the smallest allowed upwards.
    int low = std::max(1, static_cast<int>(std::ceil(largest * std::max(options.minScale, 0.0f))));
    // The full size has already failed, so the search stops one pixel below it: with a largest
    // size of 40 and minScale 0.5 it covers 20 to 39, and the first trial is 30, a factor of 0.75.
    int high = static_cast<int>(std::lround(largest)) - 1;
    TextLayout best = layOut(runs, fonts, options, low / largest);
    if (!best.fits(options)) {
        return best;
    }
    // At each pass best is the layout for low, which fits, and sizes above high are ruled out.
    // This relies on smaller text fitting wherever larger text does.
    while (low < high) {
        // Rounds up so that the range shrinks: with low 20 and high 21, rounding down would try 20
        // again and never end.
        const int middle = (low + high + 1) / 2;
        TextLayout trial = layOut(runs, fonts, options, middle / largest);
        if (trial.fits(options)) {
            low = middle;
            best = std::move(trial);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

bool TextLayout::fits(const LayoutOptions& options) const {
    return (options.width <= 0 || size_.x <= options.width + kTolerance) &&
           (options.height <= 0 || size_.y <= options.height + kTolerance);
}

TextLayout TextLayout::layOut(const std::vector<TextRun>& runs, FontLibrary& fonts,
                              const LayoutOptions& options, float scale) {
    TextLayout layout;
    layout.scale_ = scale;
    const std::vector<Item> items = itemsOf(runs, fonts, scale);
    // Leaves a layout with no lines and zero size, and guards items.size() - 1 below against
    // wrapping round.
    if (items.empty()) {
        return layout;
    }
    const float wrapWidth = options.wrap ? options.width : 0;
    const float alignX = options.horizontal == HAlign::Left     ? 0.0f
                         : options.horizontal == HAlign::Center ? 0.5f
                                                                : 1.0f;
    float top = 0;
    size_t start = 0;
    bool more = true;
    while (more) {
        const LineEnd end = findLineEnd(items, start, wrapWidth);
        // Text that ends with a line break has an empty last line after it.
        more = end.next < items.size() || (end.hard && end.next == items.size());

        // Trailing spaces get no glyph and no width, but they still count towards the line's
        // height below.
        size_t contentEnd = end.end;
        while (contentEnd > start && isSpace(items[contentEnd - 1].codepoint)) {
            --contentEnd;
        }
        // An empty line is as tall as the font at its line break (or at the text's last one).
        const size_t styleIndex =
            end.end > start ? end.end - 1 : std::min(end.end, items.size() - 1);
        // For "a\n" the second line starts at index 2, past both items, so styleIndex falls back
        // to 1, the line break, which then supplies both font and line height.
        const Item& last = end.hard ? items[end.end] : items[styleIndex];

        TextLine line;
        line.top = top;
        line.firstGlyph = layout.glyphs_.size();
        int ascent = 0, descent = 0, gap = 0;
        const auto measure = [&](const Font& font) {
            ascent = std::max(ascent, font.ascent());
            descent = std::max(descent, font.descent());
            // The gap is what the line skip adds to ascent and descent: 30 with 22 and 6 leaves 2.
            // Starting from 0 keeps a tighter skip from making it negative.
            gap = std::max(gap, font.lineSkip() - font.ascent() - font.descent());
        };
        if (end.end == start) {
            measure(*items[styleIndex].preferred);
        }
        float x = 0;
        for (size_t i = start; i < end.end; ++i) {
            measure(*items[i].font);
            if (i >= contentEnd) {
                continue;
            }
            if (i > start) {
                // Spacing goes between glyphs only, so the line's width does not include any after
                // the last one.
                x += items[i - 1].cspace + kerningBetween(items[i - 1], items[i]);
            }
            const Item& item = items[i];
            // The baseline stays 0 for now: a later, taller glyph can still raise the line's
            // ascent.
            layout.glyphs_.push_back({item.codepoint, item.font, x, 0, item.advance,
                                      item.style->color, item.style->alpha, item.style->underline});
            x += item.advance;
        }
        line.glyphCount = layout.glyphs_.size() - line.firstGlyph;
        line.width = x;
        // A centred line of 120 in a box of 200 starts at 40; a line wider than the box gets a
        // negative left.
        line.left = (options.width - line.width) * alignX;
        line.baseline = top + ascent;
        // Ascent 22, descent 6 and gap 2 at 80 percent give 24. The percent does not enter the
        // baseline, so it moves only what follows.
        line.height = (ascent + descent + gap) * last.style->lineHeight / 100;
        for (size_t g = line.firstGlyph; g < layout.glyphs_.size(); ++g) {
            layout.glyphs_[g].x += line.left;
            layout.glyphs_[g].baseline = line.baseline;
        }
        layout.lines_.push_back(line);
        layout.size_.x = std::max(layout.size_.x, line.width);
        top += line.height;
        start = end.next;
    }
    layout.size_.y = top;

    const float alignY = options.vertical == VAlign::Top      ? 0.0f
                         : options.vertical == VAlign::Middle ? 0.5f
                                                              : 1.0f;
    // Text 60 high in the middle of a box of 100 moves down 20; with height 0, bottom-aligned text
    // ends at y 0.
    const float shift = (options.height - layout.size_.y) * alignY;
    for (auto& line : layout.lines_) {
        line.top += shift;
        line.baseline += shift;
    }
    for (auto& glyph : layout.glyphs_) {
        glyph.baseline += shift;
    }

    // Underlines join the glyphs of a line that share a colour.
    for (const auto& line : layout.lines_) {
        const PlacedGlyph* first = nullptr;
        int largest = 0;
        // Runs one step past the last glyph, where glyph is null, so that an underline still open
        // at the line's end is closed. An underline therefore never crosses lines.
        for (size_t g = line.firstGlyph; g <= line.firstGlyph + line.glyphCount; ++g) {
            const PlacedGlyph* glyph =
                g < line.firstGlyph + line.glyphCount ? &layout.glyphs_[g] : nullptr;
            const bool continues = glyph != nullptr && glyph->underline && first != nullptr &&
                                   glyph->color == first->color && glyph->alpha == first->alpha;
            if (first != nullptr && !continues) {
                const PlacedGlyph& lastGlyph = layout.glyphs_[g - 1];
                layout.underlines_.push_back(
                    {first->x, lastGlyph.x + lastGlyph.advance,
                     line.baseline + std::max(1.0f, std::round(largest * kUnderlineOffset)),
                     std::max(1.0f, std::round(largest * kUnderlineThickness)), first->color,
                     first->alpha});
                first = nullptr;
            }
            // Not an else branch: the glyph that ended one underline by its colour may begin the
            // next.
            if (glyph != nullptr && glyph->underline) {
                if (first == nullptr) {
                    first = glyph;
                    largest = 0;
                }
                largest = std::max(largest, glyph->font->size());
            }
        }
    }
    return layout;
}

}  // namespace engine
