#include "learning/SpellingQuestion.hpp"

#include <algorithm>

#include "engine/Random.hpp"

namespace {

std::vector<std::string> characters(std::string_view word) {
    std::vector<std::string> chars;
    for (const char c : word) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
        if (continuation && !chars.empty()) {
            chars.back() += c;
        } else {
            chars.emplace_back(1, c);
        }
    }
    return chars;
}

// The positions from first to last - 1 that may take a gap: a gap on a space would ask for
// nothing.
std::vector<int> gapPlaces(const std::vector<std::string>& chars, int first, int last) {
    std::vector<int> places;
    for (int k = first; k < last; ++k) {
        if (chars[static_cast<size_t>(k)] != " ") {
            places.push_back(k);
        }
    }
    return places;
}

int drawFrom(const std::vector<int>& places) {
    return places[static_cast<size_t>(engine::Random::range(0, static_cast<int>(places.size())))];
}

// Moves a button's cell to a place, the others closing up behind it, as a layout does when
// one child is given a new sibling index.
void moveCell(SpellingQuestion::CellOrder& order, int button, int place) {
    const auto from = std::find(order.begin(), order.end(), button);
    const auto to = order.begin() + place;
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

}  // namespace

bool SpellingQuestion::CanSpell(const Data_EnglishContent& word) {
    if (!word.CanSpelling()) {
        return false;
    }
    const auto chars = characters(word.word);
    const int length = static_cast<int>(chars.size());
    const int half = length / 2;
    return !gapPlaces(chars, 0, half).empty() && !gapPlaces(chars, half, length).empty();
}

SpellingQuestion::SpellingQuestion(std::string_view word, CellOrder& order)
    : wordArray_(characters(word)) {
    const int length = static_cast<int>(wordArray_.size());
    const int half = length / 2;
    question_index1_ = drawFrom(gapPlaces(wordArray_, 0, half));
    question_index2_ = drawFrom(gapPlaces(wordArray_, half, length));

    for (auto& letter : buttonCharArray_) {
        const auto k =
            static_cast<size_t>(engine::Random::range(0, static_cast<int>(allchars.size())));
        letter = std::string(1, allchars[k]);
    }
    buttonCharArray_[0] = wordArray_[static_cast<size_t>(question_index1_)];
    buttonCharArray_[1] = wordArray_[static_cast<size_t>(question_index2_)];

    // Moving the two right buttons' cells mixes them among the four places.
    moveCell(order, 0, engine::Random::range(0, LetterButtons));
    moveCell(order, 1, engine::Random::range(0, LetterButtons));
    cellOrder_ = order;
}

SpellingQuestion::Tap SpellingQuestion::SpellCharButtonDo(int j) {
    if (j < 0 || j >= LetterButtons || used_[static_cast<size_t>(j)]) {
        return Tap::Ignored;
    }
    const int gap = whichChar_ == 0 ? question_index1_ : question_index2_;
    // Compared by text, so either of two equal right letters fills either gap.
    if (buttonCharArray_[static_cast<size_t>(j)] != wordArray_[static_cast<size_t>(gap)]) {
        whichChar_ = 0;
        return Tap::Wrong;
    }
    used_[static_cast<size_t>(j)] = true;
    if (whichChar_ == 0) {
        whichChar_ = 1;
        return Tap::FirstGap;
    }
    whichChar_ = 0;
    return Tap::Complete;
}
