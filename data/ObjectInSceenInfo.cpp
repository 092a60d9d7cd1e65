/*
 * Provides random orders and picks, and turns setting text into numbers within given bounds. Both
 * CheckValue overloads work alike: the text is trimmed, takeSign removes the sign, the rest is
 * read as a magnitude, and the result is clamped. Text that does not parse counts as min, so
 * callers always get a usable value, provided min is not above max.
 */
#include "data/ObjectInSceenInfo.hpp"
#include "data/TextTrim.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Tweens.hpp"

namespace {

// Splits off one leading sign and insists that a digit (or, for floats, a point) follows, so
// that texts like "+-5", "inf" or "nan" are no numbers.
bool takeSign(std::string_view& text, bool allowPoint, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const char c = text.front();
    return (c >= '0' && c <= '9') || (allowPoint && c == '.');
}

std::optional<int> parseWholeInt(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!takeSign(text, false, negative)) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is accepted but "2147483648" is not. A
    // number outside int counts as unreadable, so CheckValue("3000000000", 0, 100) gives 0,
    // whereas "500" is clamped to 100.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    if (magnitude > static_cast<std::uint64_t>(limit)) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<int>(negative ? -value : value);
}

std::optional<float> parseWholeFloat(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!takeSign(text, true, negative)) {
        return std::nullopt;
    }
    float magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Trailing characters make the whole text invalid, so "1.5x" is refused and not read as 1.5.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(magnitude)) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

engine::TweenRef ObjectInSceenInfo::getTweener(float delay) {
    return engine::Tweens::timer(delay);
}

void ObjectInSceenInfo::ShuffleArrayAndCheck(std::vector<int>& array) {
    if (array.empty()) {
        return;
    }
    // Must be read before the shuffle overwrites the order. If {1, 2, 3} shuffles to {3, 1, 2},
    // the front equals the old last item and is swapped with index 1, giving {1, 3, 2}. A single
    // item is swapped with itself.
    const int last = array.back();
    ShuffleArray(array);
    if (array.front() == last) {
        std::swap(array.front(), array[array.size() / 2]);
    }
}

// A count of zero or less gives an empty list.
std::vector<int> ObjectInSceenInfo::ShuffleRangeArray(int start, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(start + i);
    }
    ShuffleArray(values);
    return values;
}

std::vector<int> ObjectInSceenInfo::SliceMe(const std::vector<int>& source, int length) {
    // A negative length is raised to 0 before the cast; as a size_t it would turn huge and select
    // the whole source.
    const auto n = std::min(source.size(), static_cast<size_t>(std::max(length, 0)));
    return {source.begin(), source.begin() + static_cast<std::ptrdiff_t>(n)};
}

int ObjectInSceenInfo::CheckValue(std::string_view text, int min, int max) {
    return std::clamp(parseWholeInt(text).value_or(min), min, max);
}

float ObjectInSceenInfo::CheckValue(std::string_view text, float min, float max) {
    return std::clamp(parseWholeFloat(text).value_or(min), min, max);
}

std::string ObjectInSceenInfo::GetRandomValue(const std::vector<std::string>& values) {
    if (values.empty()) {
        return {};
    }
    constexpr int mainMeaningTenths = 7;
    // The upper bound of range is exclusive, so 0 to 6 out of 0 to 9 pick the first item. With
    // three items the draw below gives index 1 or 2, each about 15 times in 100 overall.
    if (values.size() == 1 || engine::Random::range(0, 10) < mainMeaningTenths) {
        return values.front();
    }
    return values[static_cast<size_t>(engine::Random::range(1, static_cast<int>(values.size())))];
}
