/*
 * Converts between JSON values and text with two recursive writers, a depth-bounded parser and a
 * set of lenient readers. write() walks a value through writeValue, which sends each key and
 * scalar to writeString for quoting and escaping. On the reading side toInteger does the number
 * work: toInt clamps its result, and toBool falls back on it once "true" and "false" are ruled
 * out. Unusable input comes back as an empty optional, a null pointer, an empty string or the
 * caller's fallback, so callers must check for these.
 */
#include "data/JsonText.hpp"
#include "data/TextTrim.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Json = JsonText::Json;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// A continuation byte has the top bits 10, that is 0x80 to 0xBF.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence that starts at i, or 0 (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF).
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    std::size_t length = 0;
    // low and high bound the second byte only. The lead bytes E0, ED, F0 and F4 narrow them, which
    // is how overlong forms, surrogates and values past U+10FFFF are kept out: E0 80 80 fails
    // because 80 is below A0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms. They end in the last
    // branch, as does a stray continuation byte.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test must come first: it keeps at(i + 1) and the loop below inside the text when a
    // sequence is cut off at the end.
    if (i + length > s.size() || at(i + 1) < low || at(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k))) {
            return 0;
        }
    }
    return length;
}

// Appends s in quotes. After a bad byte the scan moves on by one byte only, so good text behind it
// survives: E4 BD followed by "a" gives two replacement characters and then "a".
void writeString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t length = sequenceLength(s, i);
            if (length == 0) {
                out += kReplacementCharacter;
                ++i;
            } else {
                out.append(s.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// Appends value to out, calling itself for each nested level. An object with a = 1 and b = [true,
// null] becomes {"a":"1", "b":["true", ""]}, with a space after commas but none after colons.
void writeValue(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) {
                    out += ", ";
                }
                first = false;
                writeString(out, it.key());
                out += ':';
                writeValue(out, it.value());
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) {
                    out += ", ";
                }
                first = false;
                writeValue(out, element);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            writeString(out, value.get_ref<const std::string&>());
            break;
        // Numbers, booleans and null lose their type here. The readers below accept text for that
        // reason, so a written 150 still reads as 150 through toInteger.
        default:
            writeString(out, JsonText::toText(value));
            break;
    }
}

// Cuts towards zero, so 2.7 gives 2 and -2.7 gives -2. The range test has to come before the cast,
// since converting a double that does not fit is undefined behaviour.
std::optional<long long> wholePart(double d) {
    // The largest double below 2^63 converts safely; beyond that the value has no whole part in
    // range.
    constexpr double kLimit = 9.2233720368547748e18;
    if (!std::isfinite(d) || d >= kLimit || d <= -kLimit) {
        return std::nullopt;
    }
    return static_cast<long long>(std::trunc(d));
}

std::optional<long long> integerFromText(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    long long whole = 0;
    // Whole numbers are tried before doubles to keep every digit: 9007199254740993 is above 2^53
    // and would change on its way through a double. Both attempts must use up the whole text, so
    // "12abc" is no number.
    if (auto [ptr, ec] = std::from_chars(text.data(), end, whole);
        ec == std::errc() && ptr == end) {
        return whole;
    }
    // Reached by text such as "12.9", which gives 12, or "1e3", which gives 1000. Digits too long
    // for a long long also come here and are then refused by wholePart, as is "inf".
    double d = 0;
    if (auto [ptr, ec] = std::from_chars(text.data(), end, d); ec == std::errc() && ptr == end) {
        return wholePart(d);
    }
    return std::nullopt;
}

}  // namespace

std::string JsonText::write(const Json& value) {
    std::string out;
    writeValue(out, value);
    return out;
}

std::optional<JsonText::Json> JsonText::parseObject(std::string_view text) {
    bool tooDeep = false;
    // The outermost object has depth 0, so 64 nested levels pass and the 65th trips the guard.
    // From then on the callback rejects everything.
    Json::parser_callback_t depthGuard = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    // The last argument turns exceptions off: a syntax error yields a discarded value, which fails
    // is_object(). tooDeep needs its own test because a callback that returns false drops values
    // but does not report an error.
    Json parsed = Json::parse(text.begin(), text.end(), depthGuard, false);
    if (tooDeep || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<long long> JsonText::toInteger(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer:
            return value.get<std::int64_t>();
        // Non-negative whole numbers are parsed as unsigned, so this is the usual case for
        // counters. Values above the long long maximum give none instead of wrapping to a negative
        // number.
        case Json::value_t::number_unsigned: {
            const auto u = value.get<std::uint64_t>();
            return u <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                       ? std::optional<long long>(static_cast<long long>(u))
                       : std::nullopt;
        }
        case Json::value_t::number_float:
            return wholePart(value.get<double>());
        case Json::value_t::string:
            return integerFromText(value.get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

// Too large and unreadable are treated differently: 3000000000 is clamped to 2147483647, while
// "abc" gives the fallback.
int JsonText::toInt(const Json& value, int fallback) {
    const auto whole = toInteger(value);
    if (!whole) {
        return fallback;
    }
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    return static_cast<int>(*whole < kMin ? kMin : (*whole > kMax ? kMax : *whole));
}

std::string JsonText::toText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float:
            // The shortest text that reads back as the same number; JSON has no infinities.
            return std::isfinite(value.get<double>()) ? value.dump() : "";
        default:
            return "";
    }
}

std::optional<bool> JsonText::toBool(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_string()) {
        std::string lower(trimmed(value.get_ref<const std::string&>()));
        for (char& c : lower) {
            // Only ASCII letters are folded, so the result does not depend on the locale.
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        if (lower == "true") {
            return true;
        }
        if (lower == "false") {
            return false;
        }
    }
    // Strings that are neither word also arrive here, so "1" is true and "0" is false. Null,
    // arrays, objects and other text give none.
    if (const auto whole = toInteger(value)) {
        return *whole != 0;
    }
    return std::nullopt;
}

// The pointer refers into object itself, so it is valid only while object lives and is not
// changed; adding a member to an ordered_json can move the others.
const JsonText::Json* JsonText::member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
