#pragma once
// UTF-8 to code points and back; text is laid out one code point at a time.

#include <string>
#include <string_view>

namespace engine {

/// The code points of a UTF-8 text; a malformed or truncated sequence becomes U+FFFD, one per
/// byte that could not be read, so broken text from outside still shows where it went wrong.
std::u32string decodeUtf8(std::string_view text);

/// Appends the UTF-8 form of a code point (U+FFFD for a value that is not one).
void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
