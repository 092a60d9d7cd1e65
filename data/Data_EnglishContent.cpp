/*
 * Splits a word's meanings into short ones and fills up the answer choices of a question. The
 * constructor assigns the text columns by position. ShortMC cuts the meaning text into pieces and
 * draws one, and TwoWrongMeanings calls it on the other words when fewer than two wrong answers
 * were given.
 */
#include "data/Data_EnglishContent.hpp"

#include <algorithm>

#include "data/ObjectInSceenInfo.hpp"

// t starts after the id column, so t[0] is the word. The indexes do not run in sequence here:
// check each against the column order before moving one.
Data_EnglishContent::Data_EnglishContent(int id_, const std::array<std::string, ColumnCount - 1>& t)
    : id(id_),
      word(t[0]),
      parts(t[2]),
      error_mandarin(t[8]),
      error_chinese(t[9]),
      audio(t[10]),
      phonetic(t[1]),
      mandarin(t[3]),
      chinese(t[4]),
      word_sentence(t[5]),
      mandarin_sentence(t[6]),
      chinese_sentence(t[7]) {}

std::string Data_EnglishContent::ShortMC() const {
    std::vector<std::string> meanings;
    size_t start = 0;
    for (;;) {
        // "a,b;c" gives "a", "b" and "c". An empty text still gives one empty piece, so the list
        // handed to the draw has at least one entry.
        const size_t cut = mandarin.find_first_of(",;", start);
        meanings.push_back(mandarin.substr(start, cut == std::string::npos ? cut : cut - start));
        if (cut == std::string::npos) {
            break;
        }
        start = cut + 1;
    }
    std::string picked = ObjectInSceenInfo::GetRandomValue(meanings);
    constexpr const char* blanks = " \t\r\n\v\f";
    const size_t first = picked.find_first_not_of(blanks);
    // A blank piece, such as the one after a trailing comma, becomes an empty string, which
    // TwoWrongMeanings skips.
    if (first == std::string::npos) {
        return {};
    }
    return picked.substr(first, picked.find_last_not_of(blanks) - first + 1);
}

bool Data_EnglishContent::CanSpelling() const {
    // Counted in characters, not bytes, should a word ever carry a non-ASCII letter.
    size_t characters = 0;
    for (const unsigned char c : word) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "é" is 0xC3 0xA9
        // and counts as one.
        if ((c & 0xC0U) != 0x80U) {
            ++characters;
        }
    }
    return characters > 1;
}

std::array<std::string, 2> TwoWrongMeanings(std::vector<std::string> wrong, int wordId,
                                            const std::string& correct, const WordList& words) {
    if (wrong.size() < 2) {
        WordList others;
        for (const auto& w : words) {
            if (w->id != wordId) {
                others.push_back(w);
            }
        }
        ObjectInSceenInfo::ShuffleArray(others);
        for (const auto& other : others) {
            if (wrong.size() >= 2) {
                break;
            }
            auto meaning = other->ShortMC();
            if (!meaning.empty() && meaning != correct &&
                std::find(wrong.begin(), wrong.end(), meaning) == wrong.end()) {
                wrong.push_back(std::move(meaning));
            }
        }
    }
    // Pads with empty strings so that both indexes below exist; of more than two given, the first
    // two are used.
    wrong.resize(std::max<size_t>(wrong.size(), 2));
    return {wrong[0], wrong[1]};
}
