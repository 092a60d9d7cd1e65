#pragma once
// The rich-text markup of labels: tags to styled runs of text.
//
// Tags, each closed by </name> (a tag left open runs to the end of the text):
//   <color=#RRGGBB> <color=#RRGGBBAA>  colour of the text
//   <alpha=#AA>                        alpha of the text, over any colour's own
//   <size=N> <size=Npx> <size=N%>      size in pixels, at most kLargestSize; N% is of the base size
//   <u>                                underline
//   <cspace=N> <cspace=Npx> <cspace=Nem>  extra space after every character
//   <line-height=N%>                   height of the lines, against their natural height
//   <font=NAME> <font="NAME">          font by the font library's name
//   <noparse>                          what follows, to </noparse>, is shown as it stands
//   <br>                               a line break, as "\n" is
// Tags nest: a closing tag goes back to the value before its opening. A closing tag without an
// opening one does nothing. Anything that is not one of these tags, well formed, is shown as
// text, so a stray "<" or an unknown tag reads as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

struct TextStyle {
    /// A name the font library knows (an alias such as "kk_font", or a family); empty is its
    /// default font.
    std::string font;
    /// Pixels per em.
    float size = 36;
    /// The colour from a tag; none means the label's own colour, given when the text is painted.
    std::optional<Color> color;
    /// The alpha from an <alpha> tag, replacing the colour's alpha.
    std::optional<float> alpha;
    bool underline = false;
    /// Pixels added after every character.
    float cspace = 0;
    /// Percent of the natural line height.
    float lineHeight = 100;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    /// UTF-8; line breaks are "\n".
    std::string text;
    TextStyle style;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
public:
    /// The largest size a tag may set, in the canvas's pixels, where a title is 72: a fifth of
    /// the reference canvas's height, so a glyph still shows whole in a label. Far larger sizes
    /// cannot even be opened as fonts, and the text would vanish.
    static constexpr float kLargestSize = 400;

    /// The runs of a text, in order, none of them empty; neighbours differ in style. With
    /// escapeTags the whole text is one run in the base style, tags shown as written (for names
    /// and news from outside).
    static std::vector<TextRun> parse(std::string_view text, const TextStyle& base,
                                      bool escapeTags = false);

    /// The text made safe to splice into rich text: it shows as written, whatever tags it holds.
    static std::string escape(std::string_view text);
};

}  // namespace engine
