// Fuzzes the rich-text markup of labels: any text parses into runs that are never empty, whose
// neighbours differ in style and whose styles stay drawable; and text escaped for markup, alone
// or spliced between tags, shows exactly as written.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.hpp"

namespace {

using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

std::string joined(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) {
        text += run.text;
    }
    return text;
}

bool isChannel(float value) {
    return value >= 0 && value <= 1;
}

void requireWellFormed(const std::vector<TextRun>& runs, const TextStyle& base) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TextStyle& style = runs[i].style;
        require(!runs[i].text.empty());
        require(i == 0 || !(runs[i - 1].style == style));
        require(std::isfinite(style.size) && style.size > 0 &&
                (style.size <= RichText::kLargestSize || style.size == base.size));
        require(std::isfinite(style.cspace));
        require(std::isfinite(style.lineHeight) && style.lineHeight >= 0);
        require(!style.alpha || isChannel(*style.alpha));
        require(!style.color || (isChannel(style.color->r) && isChannel(style.color->g) &&
                                 isChannel(style.color->b) && isChannel(style.color->a)));
    }
}

// Shown as written: one run in the style around it, holding exactly the text.
void requireShownAsWritten(const std::vector<TextRun>& runs, std::string_view text,
                           const TextStyle& style) {
    if (text.empty()) {
        require(runs.empty());
        return;
    }
    require(runs.size() == 1);
    require(runs[0].text == text);
    require(runs[0].style == style);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TextStyle base;

    const auto runs = RichText::parse(input, base);
    requireWellFormed(runs, base);
    if (input.find('<') == std::string_view::npos) {
        require(joined(runs) == input);
    }

    requireShownAsWritten(RichText::parse(input, base, true), input, base);

    const std::string escaped = RichText::escape(input);
    requireShownAsWritten(RichText::parse(escaped, base), input, base);

    // Between tags of our own, as a player's name is shown: the tags' style, the text unchanged.
    TextStyle underlined = base;
    underlined.underline = true;
    const auto spliced = RichText::parse("<u>" + escaped + "</u>!", base);
    requireWellFormed(spliced, base);
    requireShownAsWritten(std::vector(spliced.begin(), spliced.end() - 1), input, underlined);
    require(spliced.back().text == "!" && spliced.back().style == base);
    return 0;
}
