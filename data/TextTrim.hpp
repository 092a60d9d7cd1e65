#pragma once
// Trimming of white space: ASCII only, as settings, numbers and replies are read; and every
// Unicode white space, as text that the learner types is read (an input method gives full-width
// spaces, U+3000, as readily as plain ones).

#include <cstddef>
#include <string_view>

inline std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace text_trim_detail {

/// The UTF-8 forms of the white space beyond ASCII: next line, no-break space, ogham space,
/// the spaces U+2000 to U+200A, line and paragraph separators, narrow no-break, medium
/// mathematical and ideographic (full-width) space, and the byte-order mark, which pasted text
/// often starts with.
constexpr std::string_view kWideBlanks[] = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF",
};

/// The length of the white space that text starts (front) or ends (!front) with; 0 for none.
constexpr std::size_t blankAt(std::string_view text, bool front) {
    if (text.empty()) {
        return 0;
    }
    const char edge = front ? text.front() : text.back();
    if (std::string_view(" \t\r\n\v\f").find(edge) != std::string_view::npos) {
        return 1;
    }
    for (const std::string_view blank : kWideBlanks) {
        if (front ? text.starts_with(blank) : text.ends_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

}  // namespace text_trim_detail

/// UTF-8 text without the Unicode white space around it.
constexpr std::string_view trimmedUnicode(std::string_view text) {
    while (const std::size_t n = text_trim_detail::blankAt(text, true)) {
        text.remove_prefix(n);
    }
    while (const std::size_t n = text_trim_detail::blankAt(text, false)) {
        text.remove_suffix(n);
    }
    return text;
}
