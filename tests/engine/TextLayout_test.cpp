// Text layout: fonts and fallbacks, line breaking, line heights, alignment and auto-size.

#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/Utf8.hpp"

using namespace engine;

namespace {

// The base size of the fixture's layouts unless a test passes another; fonts are fetched at the
// same whole number to compare against the glyphs' own.
constexpr float kSize = 40;

class TextLayoutTest : public testing::Test {
protected:
    // Runs text through the parser and the layout as one step. An empty font name selects the
    // default face. The glyphs of the result point to fonts held by the fixture's library, so a
    // layout must not outlive it.
    TextLayout layOut(std::string_view text, LayoutOptions options = {}, float size = kSize,
                      std::string font = "") {
        TextStyle base;
        base.size = size;
        base.font = std::move(font);
        return TextLayout::build(RichText::parse(text, base), fonts, options);
    }

    /// The width of a text on one line.
    float widthOf(std::string_view text, std::string font = "") {
        // Default options set no width, so nothing wraps and the layout's width is that of its
        // longest line.
        return layOut(text, {}, kSize, std::move(font)).size().x;
    }

    // Rebuilds the lines from their glyph ranges, so it shows what the layout kept: line breaks
    // have no glyph, and spaces dropped at the end of a wrapped line are missing from the text.
    static std::vector<std::string> lineTexts(const TextLayout& layout) {
        std::vector<std::string> texts;
        for (const auto& line : layout.lines()) {
            std::string text;
            for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                appendUtf8(text, layout.glyphs()[g].codepoint);
            }
            texts.push_back(text);
        }
        return texts;
    }

    // Only the width is set; height, alignment and scale keep their defaults, so the effects of
    // wrapping stand alone.
    static LayoutOptions wrapAt(float width) {
        LayoutOptions options;
        options.width = width;
        return options;
    }

    // Must stay the same object through a test, since several tests compare font pointers to tell
    // whether two texts use the same face and size.
    FontLibrary fonts;
};

using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, ChineseFontIsTheTraditionalFaceOfTheCollection) {
    Font* font = fonts.font("", 40);
    // A hard stop, because the next line would use the null pointer.
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(font->ttf()), "Noto Sans CJK TC");
    Font* bold = fonts.font("Noto Sans CJK TC Bold", 40);
    ASSERT_NE(bold, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(bold->ttf()), "Noto Sans CJK TC");
    EXPECT_STREQ(TTF_FontFaceStyleName(bold->ttf()), "Bold");
    // One face per size, whatever name reaches it.
    EXPECT_EQ(fonts.font("Noto Sans CJK TC", 40), font);
    // The size is part of a font's identity: one pixel more gives another object.
    EXPECT_NE(fonts.font("", 41), font);
}

TEST_F(TextLayoutTest, PhoneticFontHasTheMarksOfTheNotation) {
    Font* kk = fonts.font("kk_font", 40);
    ASSERT_NE(kk, nullptr);
    // The literal is UTF-32, so the loop visits whole code points and a letter with a dot below is
    // looked up as one character.
    for (char32_t mark : std::u32string_view(U"ˈˌəæɪʊʌɔŋθðʃʒːḷṇ")) {
        EXPECT_TRUE(kk->has(mark)) << static_cast<unsigned>(mark);
    }
}

TEST_F(TextLayoutTest, EveryGlyphComesFromAFontThatHasIt) {
    for (const char* font : {"", "kk_font"}) {
        const TextLayout layout = layOut("ˈæpḷ 蘋果", {}, kSize, font);
        // Four phonetic letters and marks, one space and two Han characters. The count shows that
        // a letter with a dot below stays one glyph.
        ASSERT_EQ(layout.glyphs().size(), 7u) << font;
        for (const auto& glyph : layout.glyphs()) {
            EXPECT_TRUE(glyph.font->has(glyph.codepoint))
                << font << " U+" << std::hex << static_cast<unsigned>(glyph.codepoint);
            // A fallback font is taken at the size asked for, not at one of its own.
            EXPECT_EQ(glyph.font->size(), 40);
        }
    }
    // The Chinese face lacks the stress mark and the phonetic font lacks Han characters.
    const TextLayout chinese = layOut("ˈ蘋");
    // Two fonts within one text: the mark comes from a fallback, while the Han character keeps the
    // default face.
    EXPECT_NE(chinese.glyphs()[0].font, chinese.glyphs()[1].font);
    EXPECT_EQ(chinese.glyphs()[1].font, fonts.font("", 40));
}

TEST_F(TextLayoutTest, FontNotInstalledFallsBackToANearOneAndSaysSoOnce) {
    std::vector<std::string> errors;
    // The sink refers to the local vector, so it has to be removed before the test ends. It
    // collects errors only, so other messages cannot upset the count.
    const int sink = Log::addSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) {
            errors.push_back(line);
        }
    });
    Log::setEcho(false);
    const TextLayout layout = layOut("<font=No Such Face>abc 字");
    // Same library, same missing name: the second layout must not add another error.
    layOut("<font=No Such Face>again");
    Log::removeSink(sink);
    Log::setEcho(true);
    EXPECT_EQ(lineTexts(layout), Lines{"abc 字"});
    // Stops the test on a wrong count, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No Such Face"), std::string::npos);
}

// One row of the wrapping table. The limit is given as a text and not in pixels, so the cases do
// not depend on the measurements of the installed fonts.
struct WrapCase {
    const char* name;
    const char* text;
    const char* widthText;  // the widest text that must fit on one line
    Lines lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class WrapTable : public TextLayoutTest, public testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTable, BreaksWhereAllowed) {
    const WrapCase& c = GetParam();
    // The half pixel keeps rounding from pushing out a text that fits exactly; it is far too
    // little to let another character in.
    const float width = widthOf(c.widthText) + 0.5f;
    const TextLayout layout = layOut(c.text, wrapAt(width));
    EXPECT_EQ(lineTexts(layout), c.lines) << c.text;
    for (const auto& line : layout.lines()) {
        // Holds for lines broken at spaces too, because the spaces at their end are not counted in
        // the width.
        EXPECT_LE(line.width, width);
    }
}

// Punctuation moves its neighbours: with room for three, the comma in the second case would start
// a line, so the character before it goes down as well, giving two, three and one. In "我愛apple派"
// the word does not fit after the two characters, so the line ends where the script changes and
// the word stays whole.
INSTANTIATE_TEST_SUITE_P(
    TextLayout, WrapTable,
    testing::Values(
        // Between any two Chinese characters.
        WrapCase{"BetweenChineseCharacters",
                 "一二三四五六七八九十",
                 "一二三四",
                 {"一二三四", "五六七八", "九十"}},
        // Not before closing punctuation, not after opening punctuation.
        WrapCase{"NotBeforeClosingPunctuation", "一二三，四五", "一二三", {"一二", "三，四", "五"}},
        WrapCase{"NotAfterOpeningPunctuation", "一二「三四", "一二「", {"一二", "「三四"}},
        // At spaces for English, the spaces at a line's end taking no width.
        WrapCase{"AtSpaces", "the quick brown fox", "the quick bro", {"the quick", "brown fox"}},
        WrapCase{"SpacesAtTheEndTakeNoWidth", "one   two", "one tw", {"one", "two"}},
        // A word longer than the line breaks by character.
        WrapCase{"LongWordByCharacter", "1234567890", "1234", {"1234", "5678", "90"}},
        WrapCase{"LongWordOnItsOwnLine", "go 1234567890", "1234", {"go", "1234", "5678", "90"}},
        // English beside Chinese breaks at the change of script too.
        WrapCase{"AtAChangeOfScript", "我愛apple派", "我愛app", {"我愛", "apple派"}},
        // Line breaks always end a line, and an empty line stays.
        WrapCase{"LineBreaksAndEmptyLines",
                 "一\n\n二三四五六",
                 "一二三四",
                 {"一", "", "二三四五", "六"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, WithoutWrappingOnlyLineBreaksEndLines) {
    // A width of 10 is narrower than a single character here, so with wrapping on the text would
    // fall apart; with it off the width breaks nothing.
    LayoutOptions options = wrapAt(10);
    options.wrap = false;
    EXPECT_EQ(lineTexts(layOut("一二三 four<br>五", options)), (Lines{"一二三 four", "五"}));
    EXPECT_EQ(lineTexts(layOut("一二三 four", {})), Lines{"一二三 four"});
}

TEST_F(TextLayoutTest, TextEndingInALineBreakHasAnEmptyLastLine) {
    // A break always opens a new line, even with nothing after it, whereas empty text has no line
    // at all and no size.
    EXPECT_EQ(lineTexts(layOut("a\n")), (Lines{"a", ""}));
    EXPECT_TRUE(layOut("").lines().empty());
    EXPECT_EQ(layOut("").size(), (Vec2{0, 0}));
}

TEST_F(TextLayoutTest, LinesStackByTheirNaturalHeight) {
    Font* font = fonts.font("", 40);
    // The descent counts as a positive distance below the baseline, so the two add up to the
    // line's height.
    const float natural = font->ascent() + font->descent();
    const TextLayout layout = layOut("一\n二\n");
    ASSERT_EQ(layout.lines().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Tops grow downwards from 0, and the empty third line takes its full height as well.
        EXPECT_FLOAT_EQ(layout.lines()[i].top, i * natural);
        EXPECT_FLOAT_EQ(layout.lines()[i].height, natural);
        EXPECT_FLOAT_EQ(layout.lines()[i].baseline, i * natural + font->ascent());
    }
    EXPECT_FLOAT_EQ(layout.size().y, 3 * natural);
    // Glyph 1 is the second character, as the line break between the two has no glyph of its own.
    EXPECT_FLOAT_EQ(layout.glyphs()[1].baseline, layout.lines()[1].baseline);
}

TEST_F(TextLayoutTest, LineHeightScalesTheLineItEnds) {
    // The event notice's spacer: a line of 40 % between two full ones.
    Font* font = fonts.font("", 40);
    const float natural = font->ascent() + font->descent();
    // A line takes the line height in force at the break that ends it. The first break comes
    // before any tag, the second falls under 40%, and the last line is back at 100%, so the
    // heights add up to 1 + 0.4 + 1 = 2.4 natural lines.
    const TextLayout layout = layOut("<u>活動</u>\n<line-height=40%>\n<line-height=100%>開始");
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_FLOAT_EQ(layout.lines()[1].height, 0.4f * natural);
    EXPECT_FLOAT_EQ(layout.lines()[2].top, 1.4f * natural);
    EXPECT_FLOAT_EQ(layout.size().y, 2.4f * natural);
}

TEST_F(TextLayoutTest, ALineIsAsTallAsItsLargestText) {
    const TextLayout layout = layOut("a<size=80>B</size>c\nd");
    Font* small = fonts.font("", 40);
    Font* large = fonts.font("", 80);
    // The whole line shares one baseline, set by the largest ascent, so the small letters sit
    // lower than they would on a line of their own.
    EXPECT_FLOAT_EQ(layout.lines()[0].baseline, large->ascent());
    EXPECT_FLOAT_EQ(layout.lines()[0].height, large->ascent() + large->descent());
    EXPECT_FLOAT_EQ(layout.lines()[1].height, small->ascent() + small->descent());
    EXPECT_EQ(layout.glyphs()[1].font, large);
    EXPECT_EQ(layout.glyphs()[2].font, small);
    // An empty line takes the size in effect at its line break.
    EXPECT_FLOAT_EQ(layOut("<size=80>\n</size>x").lines()[0].height,
                    large->ascent() + large->descent());
}

TEST_F(TextLayoutTest, AHugeSizeTagStillShowsItsText) {
    const TextLayout layout = layOut("<size=100000>A</size>b");
    ASSERT_EQ(layout.glyphs().size(), 2u);
    // The parser holds the size to its upper limit before the layout asks for a font, so the glyph
    // is drawn with the largest font allowed and not left out.
    EXPECT_EQ(layout.glyphs()[0].font, fonts.font("", static_cast<int>(RichText::kLargestSize)));
    EXPECT_GT(layout.glyphs()[0].advance, 0);
    EXPECT_EQ(layout.glyphs()[1].font, fonts.font("", kSize));
}

TEST_F(TextLayoutTest, CharacterSpacingGoesBetweenCharacters) {
    const TextLayout plain = layOut("abc");
    const TextLayout spaced = layOut("<cspace=10>abc</cspace>");
    EXPECT_FLOAT_EQ(spaced.glyphs()[1].x, plain.glyphs()[1].x + 10);
    // The second gap adds to the first, so the third letter moves by 20. The total grows by 20 and
    // not 30, as no spacing follows the last character.
    EXPECT_FLOAT_EQ(spaced.glyphs()[2].x, plain.glyphs()[2].x + 20);
    EXPECT_FLOAT_EQ(spaced.size().x, plain.size().x + 20);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
    // DejaVu Sans kerns "AV"; the same letters apart in other words do not move.
    EXPECT_LT(widthOf("AV", "kk_font"), widthOf("A", "kk_font") + widthOf("V", "kk_font"));
}

// The expected places are fractions of the free room: 0 puts the text at the left or top, 0.5 in
// the middle, 1 at the right or bottom.
struct AlignCase {
    const char* name;
    HAlign horizontal;
    VAlign vertical;
    float x;  // of the line's start, as a fraction of the room left
    float y;  // of the text's top, likewise
};

void PrintTo(const AlignCase& c, std::ostream* out) {
    *out << c.name;
}

class AlignTable : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTable, PlacesTheLinesInTheBox) {
    LayoutOptions options;
    options.width = 400;
    options.height = 300;
    options.horizontal = GetParam().horizontal;
    options.vertical = GetParam().vertical;
    // The lines differ in length, so each has its own free room and its own left edge.
    const TextLayout layout = layOut("一二\n一二三四", options);
    const Vec2 size = layout.size();
    for (const auto& line : layout.lines()) {
        EXPECT_FLOAT_EQ(line.left, (400 - line.width) * GetParam().x);
        EXPECT_FLOAT_EQ(layout.glyphs()[line.firstGlyph].x, line.left);
    }
    // Vertically the text moves as one block: the first line takes the offset, and the second must
    // end exactly one text height further down.
    EXPECT_FLOAT_EQ(layout.lines()[0].top, (300 - size.y) * GetParam().y);
    EXPECT_FLOAT_EQ(layout.lines()[1].top + layout.lines()[1].height,
                    (300 - size.y) * GetParam().y + size.y);
}

INSTANTIATE_TEST_SUITE_P(
    TextLayout, AlignTable,
    testing::Values(AlignCase{"LeftTop", HAlign::Left, VAlign::Top, 0, 0},
                    AlignCase{"CentreMiddle", HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
                    AlignCase{"RightBottom", HAlign::Right, VAlign::Bottom, 1, 1},
                    AlignCase{"CentreTop", HAlign::Center, VAlign::Top, 0.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, CentredLinesWithoutABoxStraddleTheOrigin) {
    LayoutOptions options;
    options.horizontal = HAlign::Center;
    const TextLayout layout = layOut("一二", options);
    // Without a width the free room is 0 minus the line's width, and half of that puts the start
    // left of the origin.
    EXPECT_FLOAT_EQ(layout.lines()[0].left, -layout.size().x / 2);
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
    LayoutOptions options;
    options.width = 300;
    options.height = 120;
    // Allows shrinking down to a quarter; at a minimum of 1 the text would keep its size and
    // overflow.
    options.minScale = 0.25f;
    const std::string text = "<size=60>一二三四五六七八九十</size>一二三";
    const TextLayout fitted = layOut(text, options);
    // The rest only means something if the text had to shrink, so a text that already fits stops
    // the test.
    ASSERT_LT(fitted.scale(), 1);
    EXPECT_LE(fitted.size().x, 300);
    EXPECT_LE(fitted.size().y, 120);
    // Every size shrank by the same factor, and one pixel more would not fit.
    const int large = fitted.glyphs().front().font->size();
    const int small = fitted.glyphs().back().font->size();
    // Fonts come in whole sizes, so the ratio of 40 to 60 holds only to within a pixel: with the
    // large font at 30, the small one should be near 20.
    EXPECT_NEAR(small, 40 * large / 60.0, 1);
    LayoutOptions fixed = options;
    // Turns shrinking off, so the layout reports what the enlarged text needs instead of fitting
    // it again.
    fixed.minScale = 1;
    TextStyle base;
    base.size = 40;
    auto runs = RichText::parse(text, base);
    for (auto& run : runs) {
        // Scales all runs by one factor, which brings the run of size 60 to exactly one pixel
        // above the size chosen before.
        run.style.size *= (large + 1) / 60.0f;
    }
    const TextLayout oneMore = TextLayout::build(runs, fonts, fixed);
    // Passing either limit is enough to show that the next size up does not fit.
    EXPECT_TRUE(oneMore.size().x > 300 || oneMore.size().y > 120);
}

TEST_F(TextLayoutTest, AutoSizeNeverGrowsTextAndStopsAtItsMinimum) {
    LayoutOptions roomy;
    roomy.width = 1000;
    roomy.height = 1000;
    roomy.minScale = 0.5f;
    // The room would allow larger text, but the scale stops at 1.
    EXPECT_EQ(layOut("一二", roomy).scale(), 1);
    EXPECT_EQ(layOut("一二", roomy).glyphs()[0].font->size(), 40);

    LayoutOptions tiny;
    tiny.width = 10;
    tiny.height = 10;
    tiny.minScale = 0.5f;
    const TextLayout squeezed = layOut("一二三四五", tiny);
    // The text does not fit at half size either; the minimum wins over the box, and 40 becomes 20.
    EXPECT_FLOAT_EQ(squeezed.scale(), 0.5f);
    EXPECT_EQ(squeezed.glyphs()[0].font->size(), 20);
}

TEST_F(TextLayoutTest, UnderlinesSpanTheUnderlinedGlyphsOfEachColour) {
    const TextLayout layout =
        layOut("<u>ab c<color=#FF0000>d</color></u> e\n<u>f  </u>\ng<u> </u>h");
    const auto& glyphs = layout.glyphs();
    // The colour change splits the first underlined stretch, so the four are "ab c", "d", "f" and
    // the space between g and h.
    ASSERT_EQ(layout.underlines().size(), 4u);
    const Underline& first = layout.underlines()[0];
    EXPECT_FLOAT_EQ(first.left, glyphs[0].x);  // "ab c"
    // The underline runs on from the first letter to the end of "c", across the space between
    // them.
    EXPECT_FLOAT_EQ(first.right, glyphs[3].x + glyphs[3].advance);
    EXPECT_GT(first.y, layout.lines()[0].baseline);
    EXPECT_FALSE(first.color);
    const Underline& red = layout.underlines()[1];  // "d"
    EXPECT_FLOAT_EQ(red.left, glyphs[4].x);
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    // Spaces at the end of a line are not underlined, spaces inside it are.
    const Underline& f = layout.underlines()[2];
    // The first line holds seven glyphs, spaces included, and its break none, so index 7 is "f".
    // The underline is as wide as that letter alone.
    EXPECT_FLOAT_EQ(f.right - f.left, glyphs[7].advance);
    EXPECT_GT(layout.underlines()[3].right, layout.underlines()[3].left);
}

}  // namespace
