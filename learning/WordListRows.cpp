#include "learning/WordListRows.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

WordListRows::WordListRows(std::vector<int> wordCounts) : wordCounts_(std::move(wordCounts)) {
    for (int& count : wordCounts_) {
        count = std::max(0, count);
        headerRows_.push_back(totalRows_);
        totalRows_ += count + 1;
    }
}

int WordListRows::wordCount(int course) const {
    return course >= 0 && course < courseCount() ? wordCounts_[static_cast<size_t>(course)] : 0;
}

int WordListRows::headerRow(int course) const {
    return course >= 0 && course < courseCount() ? headerRows_[static_cast<size_t>(course)] : -1;
}

int WordListRows::wordRow(int course, int word) const {
    if (word < 0 || word >= wordCount(course)) {
        return -1;
    }
    return headerRow(course) + 1 + word;
}

WordListRows::Place WordListRows::placeOf(int row) const {
    if (row < 0 || row >= totalRows_) {
        return {};
    }
    const auto after = std::upper_bound(headerRows_.begin(), headerRows_.end(), row);
    const int course = static_cast<int>(std::distance(headerRows_.begin(), after)) - 1;
    return {course, row - headerRows_[static_cast<size_t>(course)] - 1};
}

float WordListRows::sliderMax() const {
    return static_cast<float>(std::max(0, courseCount() - 1));
}

int WordListRows::courseAtSliderValue(float value) const {
    const float whole = std::floor(value);
    if (!(whole >= 0)) {  // negative, or not a number
        return 0;
    }
    return static_cast<int>(std::min(whole, sliderMax()));
}

WordListRows::Pin WordListRows::pinFor(const std::vector<ShownRow>& shown,
                                       float headerHeight) const {
    if (shown.empty() || shown.front().top <= 0) {
        return {};  // nothing crosses the top edge: the list's own first header is in view
    }
    // The row that crosses the top edge, its space under it counted as its own.
    size_t target = shown.size();
    for (size_t i = 0; i < shown.size(); ++i) {
        const float start = shown[i].top;
        const float end = start - shown[i].size - shown[i].padding;
        if (i == 0 ? end < 0 : start >= 0 && end <= 0) {
            target = i;
            break;
        }
    }
    if (target == shown.size()) {
        return {};
    }
    const ShownRow& row = shown[target];
    const Place place = placeOf(row.row);
    if (!place.inList()) {
        return {};
    }
    Pin pin{place.course, wordCount(place.course) > 0, 0};
    if (!pin.shown) {
        return pin;
    }
    // b: how far the bottom of what belongs to the course lies under the top edge, counting
    // the course's rows after the target until they fill the header's height.
    float below = row.size + row.padding - row.top;
    float padding = row.padding;
    for (size_t i = target + 1;; ++i) {
        if (below - padding >= headerHeight) {
            return pin;
        }
        if (i == shown.size() || placeOf(shown[i].row).course != place.course) {
            break;
        }
        below += shown[i].size + shown[i].padding;
        padding = shown[i].padding;
    }
    // Within the space under the course's last row the header is already wholly pushed out; it
    // goes no further than its own height.
    pin.push = std::clamp(headerHeight - (below - padding), 0.0f, headerHeight);
    return pin;
}

WordListRows::PlayStep WordListRows::nextToPlay(int last) const {
    if (last < -1 || last >= totalRows_ - 1) {
        return {};
    }
    const int next = last + 1;
    const Place place = placeOf(next);
    if (!place.inList()) {
        return {};
    }
    if (place.isHeader()) {
        return {PlayStep::Kind::SkipHeader, next, false};
    }
    const bool followed = next < totalRows_ - UnfollowedLastRows && last != 0;
    return {PlayStep::Kind::Speak, next, followed};
}
