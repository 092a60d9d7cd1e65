/*
 * Turns marked-up text into runs of one style each. parse() scans for "<", hands the text between
 * tags to Parser::append() and each candidate tag to Parser::apply(), which changes the open-tag
 * state or refuses. The style is worked out from that state when text is appended, so a tag
 * affects only what comes after it. A refused tag costs nothing but its "<", which becomes text
 * before the scan goes on right behind it.
 */
#include "engine/text/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kNoParseEnd = "</noparse>";

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Texts of different length compare unequal. The casts matter because tolower() is undefined
    // for negative values, which UTF-8 bytes can be where char is signed.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The length is tested first, or the subtraction would wrap around.
    return text.size() >= suffix.size() &&
           equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t findIgnoreCase(std::string_view text, std::string_view needle, size_t from) {
    for (size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (equalsIgnoreCase(text.substr(i, needle.size()), needle)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" and "-3" pass, while "12x", "+5" and an empty text do
    // not. from_chars also reads "inf" and "nan", hence the finite test.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<unsigned> parseHexByte(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.size() != 2 || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> parseColor(std::string_view text) {
    // The size test comes first, so text[0] exists.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give four. "#FF8000" becomes
    // 1, 128 / 255 (about 0.502) and 0.
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const auto byte = parseHexByte(text.substr(1 + 2 * i, 2));
        if (!byte) {
            return std::nullopt;
        }
        channels[i] = *byte / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view unquote(std::string_view value) {
    // Only a matching pair is removed; a lone quote stays part of the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

/// The open tags, innermost last, and the runs made so far.
class Parser {
public:
    // Keeps a reference, so base must outlive the parser.
    explicit Parser(const TextStyle& base) : base_(base) {}

    void append(std::string_view text) {
        if (text.empty()) {
            return;
        }
        const TextStyle style = current();
        // Tags that change nothing in the end leave no seam: "a<u></u>b" is the single run "ab".
        if (!runs_.empty() && runs_.back().style == style) {
            runs_.back().text += text;
        } else {
            runs_.push_back({std::string(text), style});
        }
    }

    /// Applies the tag between "<" and ">"; false when it is not a tag we know, well formed.
    bool apply(std::string_view tag) {
        if (!tag.empty() && tag.front() == '/') {
            return close(tag.substr(1));
        }
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        // Without "=" only these three names count, so a bare "color" is refused and shown as
        // text. Names are not trimmed either, so " u" is refused too.
        if (equals == std::string_view::npos) {
            if (equalsIgnoreCase(name, "u")) {
                ++underline_;
            } else if (equalsIgnoreCase(name, "br")) {
                append("\n");
            } else if (equalsIgnoreCase(name, "noparse")) {
                // Only a flag: the parser never sees the text that follows, so parse() must act on
                // it.
                noParse_ = true;
            } else {
                return false;
            }
            return true;
        }
        return open(name, unquote(tag.substr(equals + 1)));
    }

    /// Whether the text after the last tag is to be shown as it stands; clears the flag.
    bool takeNoParse() { return std::exchange(noParse_, false); }

    // Hands the runs over, so it is the last call on a parser.
    std::vector<TextRun> finish() { return std::move(runs_); }

private:
    bool open(std::string_view name, std::string_view value) {
        if (equalsIgnoreCase(name, "color")) {
            return push(colors_, parseColor(value));
        }
        if (equalsIgnoreCase(name, "alpha")) {
            // Exactly "#" and two digits: "#80" gives 128 / 255, about 0.502.
            const auto alpha =
                value.size() == 3 && value[0] == '#' ? parseHexByte(value.substr(1)) : std::nullopt;
            return push(alphas_, alpha ? std::optional(*alpha / 255.0f) : std::nullopt);
        }
        if (equalsIgnoreCase(name, "size")) {
            // Percentages are of the base size, not of an enclosing tag's: with a base of 36,
            // "150%" is 54 even inside <size=50>.
            const auto size = parseLength(value, base_.size);
            // Zero and negative sizes are refused, while sizes above the limit are cut down to it.
            return push(sizes_, size && *size > 0
                                    ? std::optional(std::min(*size, RichText::kLargestSize))
                                    : std::nullopt);
        }
        if (equalsIgnoreCase(name, "cspace")) {
            // Percentages are refused, having nothing to be a share of; negative values are
            // accepted and draw characters closer.
            return push(cspaces_, parseLength(value, std::nullopt));
        }
        if (equalsIgnoreCase(name, "line-height")) {
            // The "%" is required, and the number is stored as a percentage: "120%" is kept as
            // 120, not 1.2.
            const auto percent = value.ends_with('%')
                                     ? parseNumber(value.substr(0, value.size() - 1))
                                     : std::nullopt;
            return push(lineHeights_, percent && *percent >= 0 ? percent : std::nullopt);
        }
        if (equalsIgnoreCase(name, "font")) {
            return push(fonts_, value.empty() ? std::nullopt : std::optional(std::string(value)));
        }
        return false;
    }

    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        // A value that did not parse leaves the stack untouched, and the false travels back to
        // parse(), which shows the tag as text.
        if (!value) {
            return false;
        }
        stack.push_back(std::move(*value));
        return true;
    }

    bool close(std::string_view name) {
        // Each kind of tag has its own stack, so tags of different kinds may close in any order.
        // An unmatched closing tag still returns true, which hides it instead of showing it.
        const auto pop = [](auto& stack) {
            if (!stack.empty()) {
                stack.pop_back();
            }
            return true;
        };
        if (equalsIgnoreCase(name, "color")) {
            return pop(colors_);
        }
        if (equalsIgnoreCase(name, "alpha")) {
            return pop(alphas_);
        }
        if (equalsIgnoreCase(name, "size")) {
            return pop(sizes_);
        }
        if (equalsIgnoreCase(name, "cspace")) {
            return pop(cspaces_);
        }
        if (equalsIgnoreCase(name, "line-height")) {
            return pop(lineHeights_);
        }
        if (equalsIgnoreCase(name, "font")) {
            return pop(fonts_);
        }
        if (equalsIgnoreCase(name, "u")) {
            // Held at 0, so a stray </u> does not cancel an underline opened later.
            underline_ = std::max(0, underline_ - 1);
            return true;
        }
        // Only reached outside <noparse>, where its end means nothing.
        return equalsIgnoreCase(name, "noparse");
    }

    /// Pixels from "N", "Npx", "Nem" (of the current size) or, with a whole to take it of, "N%".
    std::optional<float> parseLength(std::string_view value, std::optional<float> whole) const {
        if (endsWithIgnoreCase(value, "px")) {
            return parseNumber(value.substr(0, value.size() - 2));
        }
        if (endsWithIgnoreCase(value, "em")) {
            const auto ems = parseNumber(value.substr(0, value.size() - 2));
            // The tag being opened is not on its stack yet, so "2em" inside <size=50> is 100.
            return ems ? std::optional(*ems * current().size) : std::nullopt;
        }
        if (value.ends_with('%')) {
            const auto percent = parseNumber(value.substr(0, value.size() - 1));
            return percent && whole ? std::optional(*percent / 100 * *whole) : std::nullopt;
        }
        return parseNumber(value);
    }

    // Lays the innermost value of each stack over the base style. Colour and alpha stay separate,
    // so an alpha tag holds whether the colour tag comes before or after it.
    TextStyle current() const {
        TextStyle style = base_;
        if (!colors_.empty()) {
            style.color = colors_.back();
        }
        if (!alphas_.empty()) {
            style.alpha = alphas_.back();
        }
        if (!sizes_.empty()) {
            style.size = sizes_.back();
        }
        if (!cspaces_.empty()) {
            style.cspace = cspaces_.back();
        }
        if (!lineHeights_.empty()) {
            style.lineHeight = lineHeights_.back();
        }
        if (!fonts_.empty()) {
            style.font = fonts_.back();
        }
        // An underline in the base style cannot be closed by a tag.
        style.underline = style.underline || underline_ > 0;
        return style;
    }

    const TextStyle& base_;
    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> alphas_, sizes_, cspaces_, lineHeights_;
    std::vector<std::string> fonts_;
    // A count, so that nested <u> tags underline until the outermost one closes.
    int underline_ = 0;
    bool noParse_ = false;
};

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view text, const TextStyle& base,
                                     bool escapeTags) {
    Parser parser(base);
    // An empty text gives no runs at all, here as below.
    if (escapeTags) {
        parser.append(text);
        return parser.finish();
    }
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        // With no "<" left, open is npos and the count is larger than what remains, so substr()
        // takes the rest.
        parser.append(text.substr(i, open - i));
        if (open == std::string_view::npos) {
            break;
        }
        // A tag ends at the first ">"; another "<" first means this one was a plain character.
        const size_t end = text.find_first_of("<>", open + 1);
        // apply() is tried only once a ">" is found, since it changes the parser's state when it
        // succeeds.
        if (end == std::string_view::npos || text[end] == '<' ||
            !parser.apply(text.substr(open + 1, end - open - 1))) {
            // Only the "<" is used up, so a real tag behind it is still found: "a < b <u>c" gives
            // "a < b " plain and "c" underlined.
            parser.append("<");
            i = open + 1;
            continue;
        }
        i = end + 1;
        if (parser.takeNoParse()) {
            // The search starts behind the opening tag and skips over other tags, so those are
            // neither applied nor refused.
            const size_t close = findIgnoreCase(text, kNoParseEnd, i);
            parser.append(text.substr(i, close - i));
            // Without a closing tag the rest of the text is shown as it stands; adding the length
            // to npos would wrap around.
            i = close == std::string_view::npos ? text.size() : close + kNoParseEnd.size();
        }
    }
    return parser.finish();
}

std::string RichText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            // Wrapping each "<" by itself, not the whole text, keeps a "</noparse>" inside the
            // text from ending the wrapping early. A ">" needs nothing, as it means something only
            // after a "<".
            out += "<noparse><</noparse>";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
