#pragma once
// The JSON text form shared by the player-data store and the servers: one line, ", " between
// entries, every scalar written as a string; and readers that take numbers as numbers or as text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

class JsonText {
public:
    using Json = nlohmann::ordered_json;

    /// Deeper text is refused by parseObject, so nothing built from outside text can exhaust the
    /// stack of the writer.
    static constexpr int kMaxDepth = 64;

    /// The one-line text of a value. Strings keep every character, Chinese included, but escape
    /// the backslash, the double quote and every control character below 0x20; bytes that are not
    /// UTF-8 become U+FFFD so the text always parses again. Numbers and booleans are written as
    /// strings ("150", "true"), null as the empty string.
    static std::string write(const Json& value);

    /// The object that the text holds; none when the text is not one JSON object or nests deeper
    /// than kMaxDepth.
    static std::optional<Json> parseObject(std::string_view text);

    /// A whole number from a number or from decimal text (trimmed; a fraction is cut off).
    static std::optional<long long> toInteger(const Json& value);
    /// toInteger clamped to int, or the fallback when the value is no number.
    static int toInt(const Json& value, int fallback = 0);
    /// Strings as they are, numbers and booleans as their text, anything else as "".
    static std::string toText(const Json& value);
    /// true/false, "true"/"false" in any case, or a number or numeric text (non-zero is true).
    static std::optional<bool> toBool(const Json& value);

    /// The member of an object, or null when the value is no object or lacks the key.
    static const Json* member(const Json& object, std::string_view key);
};
