/*
 * Turns the stored counts into label text, live flags and a rate; a collection outside the range
 * counts as empty.
 */
#include "learning/StatisticsBoard.hpp"

std::string StatisticsBoard::CollectionLabel(int collection) const {
    const int count = collection >= 0 && collection < Collections
                          ? numbers_.words[static_cast<size_t>(collection)]
                          : 0;
    return std::string(CollectionName) + "<color=#11D2DB><size=40> </size><size=55>(" +
           std::to_string(count) + ")";
}

bool StatisticsBoard::CollectionLive(int collection) const {
    return collection >= 0 && collection < Collections &&
           numbers_.words[static_cast<size_t>(collection)] > 0;
}

int StatisticsBoard::Rate() const {
    if (numbers_.answers <= 0) {
        return 0;
    }
    // Multiplying before the whole-number division keeps the fraction from being lost too early: 2
    // right of 3 gives 200 / 3 = 66.
    return static_cast<int>(numbers_.correct * 100 / numbers_.answers);
}
