// Rich-text markup: which tags style which text, and what shows as written.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/text/RichText.hpp"

using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

namespace {

// A size of 50 differs from the sizes used in the table, so a change always shows, and it gives
// round results: 70% is 35 and 0.5em is 25.
TextStyle baseStyle() {
    TextStyle style;
    style.size = 50;
    return style;
}

// Turns a channel from 0 to 1 into two hex digits. Rounding matters: 0x11 is 17, and 17/255 times
// 255 may come out just under 17 in floating point, which truncation would print as 10. The buffer
// holds two digits and the terminator, so the channel must not exceed 1.
std::string hex(float channel) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<int>(std::lround(channel * 255)));
    return text;
}

// %g drops trailing zeros, so 35.0 prints as "35" and the expected strings can stay short.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

/// Runs as "text{what differs from the base style}", joined by " + ", line breaks as "\n".
std::string describe(const std::vector<TextRun>& runs) {
    // Parsing starts from the same style, so text that no tag touches differs in nothing and
    // prints without braces.
    const TextStyle base = baseStyle();
    std::string out;
    // Runs are printed as they come and never merged here. An expectation such as "abc{u} + d"
    // therefore also demands that parse joins neighbouring text of equal style into one run.
    for (const auto& run : runs) {
        if (!out.empty()) {
            out += " + ";
        }
        for (char c : run.text) {
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        std::string style;
        // Puts a space between parts but none before the first. The order of the checks below
        // fixes the order in the braces, so expected strings must list colour, alpha, size,
        // underline, spacing, line height and font in that order.
        const auto add = [&](const std::string& part) {
            style += (style.empty() ? "" : " ") + part;
        };
        const TextStyle& s = run.style;
        // Colour and alpha are optional and shown whenever set, without regard to the base style.
        // They are separate values, which lets "{c=FF0000FF a=80}" show an alpha tag that leaves
        // the colour's own alpha alone.
        if (s.color) {
            add("c=" + hex(s.color->r) + hex(s.color->g) + hex(s.color->b) + hex(s.color->a));
        }
        if (s.alpha) {
            add("a=" + hex(*s.alpha));
        }
        if (s.size != base.size) {
            add("s=" + number(s.size));
        }
        if (s.underline) {
            add("u");
        }
        if (s.cspace != base.cspace) {
            add("sp=" + number(s.cspace));
        }
        if (s.lineHeight != base.lineHeight) {
            add("lh=" + number(s.lineHeight));
        }
        if (s.font != base.font) {
            add("f=" + s.font);
        }
        if (!style.empty()) {
            out += "{" + style + "}";
        }
    }
    return out;
}

// One row of the table: the markup and the runs expected from it, in the notation of describe. The
// name becomes part of the test's name, so it must be unique and free of spaces.
struct ParseCase {
    const char* name;
    const char* text;
    const char* runs;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseTable : public testing::TestWithParam<ParseCase> {};

// The comparison is on one string, so a failure shows all runs side by side, followed by the
// markup that gave them.
TEST_P(ParseTable, GivesTheRuns) {
    EXPECT_EQ(describe(RichText::parse(GetParam().text, baseStyle())), GetParam().runs)
        << GetParam().text;
}

// Percentages and ems refer to the base size of 50, not to the enclosing tag: 50% inside size=40
// gives 25, not 20. The upper limit applies after conversion: 1000% is 500 and is held to 400,
// while 399 is kept. A line height of 100% equals the base, so it leaves no mark in the output.
INSTANTIATE_TEST_SUITE_P(
    RichText, ParseTable,
    testing::Values(
        // Every tag, opened and closed.
        ParseCase{"Plain", "plain 文字", "plain 文字"},
        ParseCase{"Color", "<color=#11D2DB>x</color>y", "x{c=11D2DBFF} + y"},
        ParseCase{"ColorWithAlpha", "<color=#FFFFFFaa>x</color>", "x{c=FFFFFFAA}"},
        ParseCase{"Alpha", "<alpha=#33>x</alpha>y", "x{a=33} + y"},
        ParseCase{"Size", "<size=40>x</size>y", "x{s=40} + y"},
        ParseCase{"SizeInPixels", "<size=20px>x", "x{s=20}"},
        ParseCase{"SizeInPercentOfTheBase", "<size=70%>x", "x{s=35}"},
        // Sizes are held to what a label can show, however they are written.
        ParseCase{"SizeHeldToTheLargest",
                  "<size=100000>a</size><size=400.5px>b</size><size=100em>c</size><size=2000%>d"
                  "<size=1e30>e",
                  "abcde{s=400}"},
        ParseCase{"SizeUpToTheLargestKept", "<size=399>a</size><size=1000%>b",
                  "a{s=399} + b{s=400}"},
        ParseCase{"Underline", "<u>x</u>y", "x{u} + y"},
        ParseCase{"CharacterSpacing", "<cspace=1px>a</cspace><cspace=2>b</cspace><cspace=0.5em>c",
                  "a{sp=1} + b{sp=2} + c{sp=25}"},
        ParseCase{"LineHeight", "<line-height=40%>\n</line-height>x", "\\n{lh=40} + x"},
        ParseCase{"FontNamedPlainOrQuoted",
                  "<font=kk_font>a</font><font=\"kk_font\">b</font><font='kk_font'>c",
                  "abc{f=kk_font}"},
        ParseCase{"LineBreaks", "a<br>b\nc", "a\\nb\\nc"},
        ParseCase{"TagNamesInAnyCase", "<COLOR=#FF0000>x</Color>", "x{c=FF0000FF}"},
        // Nesting: a closing tag goes back to the value before its opening.
        ParseCase{"NestedColors", "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
                  "a{c=FF0000FF} + b{c=00FF00FF} + c{c=FF0000FF} + d"},
        ParseCase{"NestedSizes", "<size=40>a<size=50%>b</size>c", "a{s=40} + b{s=25} + c{s=40}"},
        ParseCase{"CrossedTags", "<u><color=#FF0000>a</u>b</color>c",
                  "a{c=FF0000FF u} + b{c=FF0000FF} + c"},
        ParseCase{"NestedUnderlines", "<u>a<u>b</u>c</u>d", "abc{u} + d"},
        ParseCase{"AlphaOutlivesColor", "<color=#FF0000><alpha=#80>a</color>b",
                  "a{c=FF0000FF a=80} + b{a=80}"},
        // Unclosed tags run to the end; a closing tag alone does nothing; empty spans vanish.
        ParseCase{"UnclosedTags", "<font=kk_font><color=#00000075>ˈæpḷ",
                  "ˈæpḷ{c=00000075 f=kk_font}"},
        ParseCase{"ClosingTagsAlone", "a</color></u></size>b", "ab"},
        ParseCase{"EmptySpan", "<size=5%></size>\n<line-height=100%>x", "\\nx"},
        // Malformed or unknown tags are shown as written.
        ParseCase{"ColorByName", "<color=red>x", "<color=red>x"},
        ParseCase{"ColorTooShort", "<color=#12345>x", "<color=#12345>x"},
        ParseCase{"ColorNotHex", "<color=#GGGGGG>x", "<color=#GGGGGG>x"},
        ParseCase{"AlphaMalformed", "<alpha=#3>x<alpha=33>", "<alpha=#3>x<alpha=33>"},
        ParseCase{"AlphaNegative", "<alpha=#-1>x", "<alpha=#-1>x"},
        ParseCase{"SizeMalformed", "<size=abc>x<size=-5>y<size=0>",
                  "<size=abc>x<size=-5>y<size=0>"},
        ParseCase{"LineHeightWithoutPercent", "<line-height=40>x<line-height=%>",
                  "<line-height=40>x<line-height=%>"},
        ParseCase{"FontWithoutName", "<font=>x<font=\"\">", "<font=>x<font=\"\">"},
        ParseCase{"UnderlineWithValue", "<u=1>x</u=1>", "<u=1>x</u=1>"},
        ParseCase{"UnknownTags", "<b>bold</b> <i>", "<b>bold</b> <i>"},
        ParseCase{"AngleBracketsAlone", "a < b > c <> </>", "a < b > c <> </>"},
        ParseCase{"TagNeverEnded", "<color=#FF0000", "<color=#FF0000"},
        ParseCase{"BracketBeforeATag", "<<u>x", "< + x{u}"},
        ParseCase{"SpaceInATag", "< color=#FF0000>x", "< color=#FF0000>x"},
        // What <noparse> holds is text, tags and all, to its end or the text's.
        ParseCase{"NoParse", "<noparse><u>x</u></noparse><u>y", "<u>x</u> + y{u}"},
        ParseCase{"NoParseToTheEnd", "<color=#FF0000><noparse></color>", "</color>{c=FF0000FF}"},
        ParseCase{"NoParseEndAlone", "x</noparse>", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, EscapedModeShowsEveryTagAsWritten) {
    const std::string news = "<color=#FF0000>紅</color><br><size=200>";
    // The third argument turns tag reading off, so even <br> stays four characters and the whole
    // text comes back as one run.
    const auto runs = RichText::parse(news, baseStyle(), true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, news);
    EXPECT_EQ(runs[0].style, baseStyle());
    // Empty text gives no runs at all, not one run with empty text.
    EXPECT_TRUE(RichText::parse("", baseStyle(), true).empty());
}

TEST(RichText, EscapedTextSplicedIntoMarkupShowsAsWritten) {
    // A player's name between tags of our own keeps the tags' style and shows its own tags.
    for (const std::string name :
         {"<size=200>巨人", "a</noparse><u>b", "</color>", "<noparse>", "<", "普通"}) {
        // The names try the ways out of an escaped part: an unclosed tag, the end tag of noparse,
        // the closing tag of the colour around it, an opening noparse, and a lone bracket that
        // could join with the tag after it.
        const auto runs =
            RichText::parse("<color=#11D2DB>" + RichText::escape(name) + "</color>!", baseStyle());
        // The name is expected as a single run, so whatever escape adds may neither show nor split
        // the text. The "!" in the base style proves that the closing colour tag after the name
        // was still read.
        EXPECT_EQ(describe(runs), name + "{c=11D2DBFF} + !") << name;
    }
}

}  // namespace
