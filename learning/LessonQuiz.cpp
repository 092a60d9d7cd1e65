/*
 * Holds the rules of a lesson quiz without any display. The constructor builds a shuffled queue
 * kept in two parallel lists, word indexes and question types, and SetQuestionAnswers prepares the
 * question at the front. The button methods check the phase, change the queue and report an
 * Outcome: a right answer removes the front, while a wrong one or a request for the answer moves
 * it to the back. The quiz ends when the queue is empty or the stars run out. Answers are also
 * written to the learning record.
 */
#include "learning/LessonQuiz.hpp"

#include <algorithm>
#include <utility>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/TextTrim.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Random.hpp"

namespace {

// The distractors of a word, without the empty entries an unfinished content row leaves.
std::vector<std::string> splitMeanings(std::string_view text) {
    // Cuts at commas and trims each piece, so "a, ,b" gives two entries, a and b; an empty text
    // gives none.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t cut = text.find(',', start);
        const auto part =
            trimmed(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        if (cut == std::string_view::npos) {
            return parts;
        }
        start = cut + 1;
    }
}

// Rows of CorrectButton, WrongButton1 and WrongButton2 for each draw of the correct row.
constexpr std::array<std::array<int, 3>, 3> ButtonRows{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};

}  // namespace

bool LessonQuiz::IsOffered(const WordList& questionAnswerList, int questionType) {
    if (static_cast<int>(questionAnswerList.size()) < MinWords) {
        return false;
    }
    // Meaning and listening questions suit any word, so the list size is enough. Spelling alone
    // needs at least one word that can be spelled, or the queue would be empty.
    if ((questionType & (Constants::Question_Meaning | Constants::Question_Listening)) != 0) {
        return true;
    }
    return (questionType & Constants::Question_Spelling) != 0 &&
           std::any_of(questionAnswerList.begin(), questionAnswerList.end(),
                       [](const WordRef& w) { return SpellingQuestion::CanSpell(*w); });
}

LessonQuiz::LessonQuiz(WordList questionAnswerList, int questionType, int bookId,
                       std::string activity)
    : questionAnswerList_(std::move(questionAnswerList)), activity_(std::move(activity)) {
    BuildQueue(questionType, bookId);
}

void LessonQuiz::BuildQueue(int questionType, int bookId) {
    auto order =
        ObjectInSceenInfo::ShuffleRangeArray(0, static_cast<int>(questionAnswerList_.size()));
    // The cut comes after the shuffle, so a long list gives a random selection and not its first
    // words.
    if (Constants::IsSpecialBook(bookId)) {
        order = ObjectInSceenInfo::SliceMe(order, MaxListWords);
    }
    const int n = static_cast<int>(order.size());
    const bool m = (questionType & Constants::Question_Meaning) != 0;
    const bool l = (questionType & Constants::Question_Listening) != 0;
    const bool s = (questionType & Constants::Question_Spelling) != 0;
    const bool all3 = m && l && s;
    // A second kind asks the word two thirds of the way round the shuffle, so the same word
    // does not come twice in a row.
    const int k = 2 * n / 3;
    const auto at = [&order, n](int i) { return order[static_cast<size_t>(i % n)]; };
    const auto enqueueSpelling = [this](int w) {
        if (SpellingQuestion::CanSpell(*questionAnswerList_[static_cast<size_t>(w)])) {
            Enqueue(w, Type_Spelling);
        }
    };

    for (int i = 0; i < n; ++i) {
        // Step 3 gets the same words in the same shuffled order, including words that cannot be
        // spelled.
        questionAnswerList_Step3_.push_back(questionAnswerList_[static_cast<size_t>(at(i))]);
        // The first kind in use asks the word of this turn; the shift applies only to a kind that
        // follows another.
        int offset = 0;
        if (m) {
            Enqueue(at(i), Type_Meaning);
            offset = k;
        }
        if (all3) {
            // Every word gets a meaning question, half of them a listening or a spelling one.
            const int w = at(i + offset);
            if (i % 2 == 0) {
                Enqueue(w, Type_Listening);
            } else {
                enqueueSpelling(w);
            }
            continue;
        }
        if (l) {
            Enqueue(at(i + offset), Type_Listening);
            offset = k;
        }
        if (s) {
            enqueueSpelling(at(i + offset));
        }
    }
    // Taken once, as the fixed divisor of Progress: requeued questions do not change it, and words
    // skipped for spelling were never counted.
    total_questions_ = static_cast<int>(questionItems_.size());
}

// The two lists must grow, shrink and rotate together, since a question is the pair at the same
// position.
void LessonQuiz::Enqueue(int wordIndex, int type) {
    questionItems_.push_back(wordIndex);
    questionTypes_.push_back(type);
}

// Reads the front question without removing it; the answer decides whether it leaves the queue.
// Once the quiz is over the last question is returned unchanged.
const LessonQuiz::Question& LessonQuiz::SetQuestionAnswers() {
    if (empty() || phase_ == Phase::Completed || phase_ == Phase::Failed) {
        return current_;
    }
    // Starting from a blank question drops the previous spelling state, which the other methods
    // use to tell the question kinds apart.
    current_ = Question{};
    current_.wordIndex = questionItems_.front();
    current_.type = questionTypes_.front();
    current_.word = questionAnswerList_[static_cast<size_t>(current_.wordIndex)];
    const auto& word = *current_.word;

    auto wrong = splitMeanings(word.error_mandarin);
    ObjectInSceenInfo::ShuffleArray(wrong);
    if (current_.type == Type_Spelling) {
        current_.spellingHint = word.ShortMC();
        current_.spelling.emplace(word.word, letterCells_);
    }
    current_.correctText = word.ShortMC();
    current_.wrongTexts = WrongMeanings(std::move(wrong), current_.correctText);
    // A draw of 1 gives {1, 0, 2}: the correct button in row 1, the wrong ones in rows 0 and 2.
    current_.rows = ButtonRows[static_cast<size_t>(engine::Random::range(0, 3))];

    theWrongButton_ = 0;
    phase_ = Phase::Asking;
    return current_;
}

std::array<std::string, 2> LessonQuiz::WrongMeanings(std::vector<std::string> wrong,
                                                     const std::string& correct) const {
    // A word short of distractors borrows meanings of the lesson's other words.
    return TwoWrongMeanings(std::move(wrong), current_.word->id, correct, questionAnswerList_);
}

LessonQuiz::Outcome LessonQuiz::CorrectButtonDo() {
    if (!IsChoice()) {
        return Outcome::Ignored;
    }
    if (phase_ == Phase::Asking) {
        return CorrectDo();
    }
    // Outside the asking phase the tap counts as the next button, which accepts it after a reveal
    // and ignores it while a right answer is being shown.
    return NextQuestionButtonDo();
}

LessonQuiz::Outcome LessonQuiz::WrongButtonDo(int button) {
    if (phase_ != Phase::Asking || !IsChoice() || (button != 1 && button != 2)) {
        return Outcome::Ignored;
    }
    return WrongDo(button);
}

LessonQuiz::Outcome LessonQuiz::WantToLearnButtonDo() {
    if (phase_ != Phase::Asking) {
        return Outcome::Ignored;
    }
    // The word comes back at the end of the queue, with no star lost and nothing written to the
    // record.
    RequeueFront();
    phase_ = Phase::Revealed;
    return Outcome::Revealed;
}

LessonQuiz::Outcome LessonQuiz::NextQuestionButtonDo() {
    if (phase_ != Phase::Revealed) {
        return Outcome::Ignored;
    }
    SetQuestionAnswers();
    return Outcome::Next;
}

LessonQuiz::Outcome LessonQuiz::SpellCharButtonDo(int j) {
    if (phase_ != Phase::Asking || !current_.spelling) {
        return Outcome::Ignored;
    }
    switch (current_.spelling->SpellCharButtonDo(j)) {
        case SpellingQuestion::Tap::Ignored:
            return Outcome::Ignored;
        case SpellingQuestion::Tap::FirstGap:
            return Outcome::FirstGap;
        case SpellingQuestion::Tap::Complete:
            return CorrectDo();
        case SpellingQuestion::Tap::Wrong:
            break;
    }
    // A wrong letter has no wrong choice of its own to reveal.
    return WrongDo(0);
}

LessonQuiz::Outcome LessonQuiz::CorrectDo() {
    ++tmp_totalCorrect_;
    // Recorded before the erase, because the front of the queue still names the answered word.
    LearningRecord(questionItems_.front(), true);
    questionItems_.erase(questionItems_.begin());
    questionTypes_.erase(questionTypes_.begin());
    ++currentQuestion_;
    if (empty()) {
        phase_ = Phase::Completed;
        return Outcome::Completed;
    }
    // In this phase the button methods ignore taps until SetQuestionAnswers returns the quiz to
    // asking.
    phase_ = Phase::Waiting;
    return Outcome::Right;
}

LessonQuiz::Outcome LessonQuiz::WrongDo(int wrongButton) {
    // Copied first, as RequeueFront puts another question at the front.
    const int item = questionItems_.front();
    LearningRecord(item, false);
    questionAnswerList_[static_cast<size_t>(item)]->is_wrong = true;
    RequeueFront();
    theWrongButton_ = wrongButton;
    // Set before DecreaseStar, which may replace it with Failed; the reverse order would hide the
    // failure.
    phase_ = Phase::Revealed;
    DecreaseStar();
    return phase_ == Phase::Failed ? Outcome::Failed : Outcome::Wrong;
}

void LessonQuiz::RequeueFront() {
    // A queue of A, B, C becomes B, C, A; a single remaining question simply comes again. The
    // queue must not be empty, which holds while a question is being asked.
    std::rotate(questionItems_.begin(), questionItems_.begin() + 1, questionItems_.end());
    std::rotate(questionTypes_.begin(), questionTypes_.begin() + 1, questionTypes_.end());
}

void LessonQuiz::DecreaseStar() {
    --num_star_;
    if (num_star_ <= 0) {
        phase_ = Phase::Failed;
        GameManager::SaveRecorod("Lesson Fail:" + activity_, "");
    }
}

float LessonQuiz::Progress() const {
    // An empty quiz has nothing to divide by. Otherwise three right answers out of twelve
    // questions give 0.25.
    if (total_questions_ == 0) {
        return 0.0F;
    }
    return static_cast<float>(currentQuestion_) / static_cast<float>(total_questions_);
}

void LessonQuiz::LearningRecord(int itemIDX, bool isCorrect) const {
    auto* db = DataBaseScript::me.get();
    if (db == nullptr) {
        return;
    }
    auto& word = *questionAnswerList_[static_cast<size_t>(itemIDX)];
    const std::string date = engine::LocalClock::now().format();
    // The current mark goes with every answer, so a mark changed during the quiz is stored.
    if (word.is_Inserted_flag) {
        db->UpdateLearningRecord(word.id, word.is_toggled, isCorrect, !isCorrect, date);
        return;
    }
    db->InsertLearningRecord(word.id, word.is_toggled, isCorrect ? 1 : 0, isCorrect ? 0 : 1, date);
    word.is_Inserted_flag = true;
}
