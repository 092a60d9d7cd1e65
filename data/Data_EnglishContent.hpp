#pragma once
// One word of the content database with the learner's mark and flags; built only by the
// database service, then owned by the screen that asked for it.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Data_EnglishContent {
public:
    /// The twelve EnglishContent columns in their order; the mark and flags start at 0 and off.
    static constexpr int ColumnCount = 12;
    explicit Data_EnglishContent(int id, const std::array<std::string, ColumnCount - 1>& texts);

    int id;
    std::string word;
    std::string parts;
    std::string error_mandarin;
    std::string error_chinese;
    std::string audio;
    int is_toggled = 0;             // collection mark: 0 none, 1 blue, 2 red, 3 green
    bool is_Inserted_flag = false;  // a LearningRecord row exists, so answers update it
    bool is_wrong = false;          // answered wrong in the current lesson

    /// The KK notation; empty when there is none.
    const std::string& KK() const { return phonetic; }
    /// All meanings.
    const std::string& MC() const { return mandarin; }
    /// One meaning, trimmed: the main (first) one 7 times in 10, else one of the others.
    std::string ShortMC() const;
    /// Longer than one character, so it may be asked as a spelling question.
    bool CanSpelling() const;

private:
    std::string phonetic;
    std::string mandarin;
    std::string chinese;
    std::string word_sentence;
    std::string mandarin_sentence;
    std::string chinese_sentence;
};

// Screens share the records between a dictionary by id and a list in display order.
using WordRef = std::shared_ptr<Data_EnglishContent>;
using WordDict = std::map<int, WordRef>;
using WordList = std::vector<WordRef>;

/// The two wrong meanings shown beside a word's right one: the wrong ones given, topped up when
/// short from the short meanings of the other words, in a shuffled order, never one that reads
/// like the right answer or repeats a choice, so no answer stays blank while any meaning is left.
std::array<std::string, 2> TwoWrongMeanings(std::vector<std::string> wrong, int wordId,
                                            const std::string& correct, const WordList& words);
