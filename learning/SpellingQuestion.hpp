#pragma once
// One spelling question of a lesson: the word with a gap in each half and four letter buttons,
// two of which hold the missing letters, and the taps that fill the gaps in turn.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Data_EnglishContent.hpp"

class SpellingQuestion {
public:
    static constexpr int LetterButtons = 4;
    /// The filler letters of the buttons; repeats and the word's own letters may come up.
    static constexpr std::string_view allchars = "abcdefghijklmnopqrstuvwxyz";

    /// The layout order of the letter buttons' cells: order[p] is the button at place p. The
    /// layout keeps its order from one question to the next, so the lesson keeps one of these.
    using CellOrder = std::array<int, LetterButtons>;
    static constexpr CellOrder InitialOrder{0, 1, 2, 3};

    /// The word may be spelled: more than one character, and a character other than a space in
    /// each half to put a gap on.
    static bool CanSpell(const Data_EnglishContent& word);

    /// Draws the gaps among the non-space characters of each half, the filler letters, and the
    /// places of the two right buttons (moved in order). The word must be spellable.
    SpellingQuestion(std::string_view word, CellOrder& order);

    enum class Tap {
        Ignored,   // no such button, or it was used up
        FirstGap,  // the first gap is filled; the second is now expected
        Complete,  // both gaps are filled: a right answer
        Wrong,     // a wrong letter: the question starts again at its first gap
    };
    Tap SpellCharButtonDo(int j);

    /// The characters of the word (UTF-8 sequences).
    const std::vector<std::string>& wordArray() const { return wordArray_; }
    /// The gaps: a character position in the first half, then one in the second.
    int question_index1() const { return question_index1_; }
    int question_index2() const { return question_index2_; }
    /// 0 while the first gap is expected, 1 while the second is.
    int whichChar() const { return whichChar_; }
    /// The letter of each button.
    const std::array<std::string, LetterButtons>& buttonCharArray() const {
        return buttonCharArray_;
    }
    /// A button used for a right letter is hidden and shows its grey look.
    bool isUsed(int j) const { return used_[static_cast<size_t>(j)]; }
    /// The cells' layout order after this question's moves.
    const CellOrder& cellOrder() const { return cellOrder_; }

private:
    std::vector<std::string> wordArray_;
    int question_index1_ = 0;
    int question_index2_ = 0;
    int whichChar_ = 0;
    std::array<std::string, LetterButtons> buttonCharArray_;
    std::array<bool, LetterButtons> used_{};
    CellOrder cellOrder_{};
};
