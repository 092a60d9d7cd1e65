#pragma once
// The quiz of one lesson without its screens: the queue built from the chosen question types,
// the question on screen with its choices or letters, the answers with their stars, and the
// learning record written for every right or wrong answer. The lesson page is a view over it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "learning/SpellingQuestion.hpp"

class LessonQuiz {
public:
    // Question kinds, as stored in the queue.
    static constexpr int Type_Meaning = 0;
    static constexpr int Type_Listening = 3;
    static constexpr int Type_Spelling = 5;

    /// A lesson of fewer words offers no quiz.
    static constexpr int MinWords = 5;
    /// A learner's list quizzes at most this many of its words.
    static constexpr int MaxListWords = 10;
    static constexpr int StartingStars = 3;

    /// What the screen shows for question 0 of the queue.
    struct Question {
        int wordIndex = -1;  // into the lesson's words
        int type = Type_Meaning;
        WordRef word;
        std::string correctText;                // the right short meaning
        std::array<std::string, 2> wrongTexts;  // of WrongButton1 and WrongButton2
        /// Rows (0 top, 1 middle, 2 bottom) of CorrectButton, WrongButton1 and WrongButton2.
        std::array<int, 3> rows{0, 1, 2};
        std::string spellingHint;                  // a short meaning under the spelling word
        std::optional<SpellingQuestion> spelling;  // spelling questions only
    };

    enum class Phase {
        Waiting,    // before the first question, or after a right answer until the next one
        Asking,     // the question on screen is unanswered
        Revealed,   // answered wrong or not known: the answer is shown, next question to come
        Completed,  // every question answered right: on to the review list
        Failed,     // the last star is lost: only leaving remains
    };

    /// What an answer did, for the screen to show.
    enum class Outcome {
        Ignored,    // nothing to do in this phase (the control is hidden or covered)
        Right,      // counted and recorded; the next question follows
        Completed,  // the right answer emptied the queue
        FirstGap,   // the first letter of a spelling question was right
        Wrong,      // recorded, a star taken, the question sent to the end of the queue
        Failed,     // a wrong answer that took the last star
        Revealed,   // don't know: the answer is shown, nothing recorded
        Next,       // the next question is on screen
    };

    /// Whether a lesson of these words offers a quiz: enough words, and at least one
    /// question of the chosen kinds.
    static bool IsOffered(const WordList& questionAnswerList, int questionType);

    /// Builds the queue from the lesson's words and the question-type bits (1 meaning,
    /// 2 listening, 4 spelling). A learner's list takes at most MaxListWords of its words.
    /// activity names the lesson in the activity lines: the book's name and course number.
    LessonQuiz(WordList questionAnswerList, int questionType, int bookId, std::string activity);

    /// No question came out: the lesson is treated as one without a quiz.
    bool empty() const { return questionItems_.empty(); }

    /// Puts question 0 of the queue on screen: draws its choices or letters and their places.
    /// Call it for the first question and after a right answer; the next-question button
    /// does it itself.
    const Question& SetQuestionAnswers();
    /// The question last put on screen; it stays while its answer is shown.
    const Question& current() const { return current_; }

    /// The correct choice; after a wrong or don't-know answer it means next question.
    Outcome CorrectButtonDo();
    /// Wrong choice 1 or 2.
    Outcome WrongButtonDo(int button);
    Outcome WantToLearnButtonDo();
    Outcome NextQuestionButtonDo();
    /// Letter button j of a spelling question.
    Outcome SpellCharButtonDo(int j);

    Phase phase() const { return phase_; }
    /// True while the question on screen is unanswered.
    bool isCorrectDoFlag() const { return phase_ == Phase::Asking; }
    /// The wrong choice tapped on this question (1 or 2), whose sign the screen reveals; 0 when
    /// none was, as after a wrong letter.
    int theWrongButton() const { return theWrongButton_; }

    /// The queue: word indexes and their kinds, question 0 first.
    const std::vector<int>& questionItems() const { return questionItems_; }
    const std::vector<int>& questionTypes() const { return questionTypes_; }
    /// The quizzed words in building order: the review list of a collection.
    const WordList& questionAnswerList_Step3() const { return questionAnswerList_Step3_; }

    int total_questions() const { return total_questions_; }
    /// Questions answered right so far.
    int currentQuestion() const { return currentQuestion_; }
    /// currentQuestion / total_questions, 0 for an empty quiz.
    float Progress() const;

    // The lesson's result.
    int num_star() const { return num_star_; }
    int tmp_totalCorrect() const { return tmp_totalCorrect_; }
    bool isFailed() const { return phase_ == Phase::Failed; }

private:
    void BuildQueue(int questionType, int bookId);
    void Enqueue(int wordIndex, int type);
    Outcome CorrectDo();
    Outcome WrongDo(int wrongButton);
    void RequeueFront();
    void DecreaseStar();
    void LearningRecord(int itemIDX, bool isCorrect) const;
    std::array<std::string, 2> WrongMeanings(std::vector<std::string> wrong,
                                             const std::string& correct) const;
    bool IsChoice() const { return current_.type != Type_Spelling; }

    WordList questionAnswerList_;
    std::string activity_;
    std::vector<int> questionItems_;
    std::vector<int> questionTypes_;
    WordList questionAnswerList_Step3_;
    int total_questions_ = 0;
    int currentQuestion_ = 0;
    int num_star_ = StartingStars;
    int tmp_totalCorrect_ = 0;
    Phase phase_ = Phase::Waiting;
    int theWrongButton_ = 0;
    Question current_;
    SpellingQuestion::CellOrder letterCells_ = SpellingQuestion::InitialOrder;
};
