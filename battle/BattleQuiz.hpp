#pragma once
// The battle's word quiz without its screen: the question order over the battle's words, round
// after round, and the question on screen with its right meaning, two wrong meanings and the
// places of the three answers. A wrong answer leaves the question on screen, so the word stays
// until it is answered right; the controller only asks for the next question after a right one.

#include <array>
#include <string>
#include <vector>

#include "data/Data_EnglishContent.hpp"

class BattleQuiz {
public:
    /// What the screen shows.
    struct Question {
        WordRef word;
        std::string correctText;
        /// The texts of WrongButton1 and WrongButton2.
        std::array<std::string, 2> wrongTexts;
        /// The draw a (0 to 2) that placed the right answer in slot a + 1.
        int slot = 0;
        /// Slots (0 top, 1 middle, 2 bottom) of CorrectButton, WrongButton1 and WrongButton2.
        std::array<int, 3> slots{0, 1, 2};
    };

    /// The order starts as a shuffled permutation of the words' positions.
    explicit BattleQuiz(WordList questionAnswerList);

    /// A battle without words asks nothing.
    bool empty() const { return words_.empty(); }

    /// Puts the word at the order's current position on screen and moves the position on; after
    /// the last position a new round begins, reshuffled, never with the word that ended the last.
    /// Nothing changes for an empty quiz.
    const Question& SetQuestionAnswers();
    const Question& current() const { return current_; }

    const std::vector<int>& question_ids() const { return question_ids_; }
    int currentQuestion() const { return currentQuestion_; }
    /// The id of the word on screen; 0 before the first question.
    int lastQuestionID() const { return current_.word ? current_.word->id : 0; }

private:
    std::array<std::string, 2> WrongMeanings(const Data_EnglishContent& word,
                                             const std::string& correct) const;

    WordList words_;
    std::vector<int> question_ids_;
    int currentQuestion_ = 0;
    Question current_;
};
