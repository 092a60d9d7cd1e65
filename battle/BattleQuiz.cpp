#include "battle/BattleQuiz.hpp"

#include <algorithm>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Random.hpp"

namespace {

// Slots of the right answer and the two wrong ones for each draw: the right answer goes to the
// drawn slot and the wrong ones keep their order in the others.
constexpr std::array<std::array<int, 3>, 3> AnswerSlots{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};

std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> wrongParts(const std::string& joined) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t cut = joined.find(',', start);
        auto part = trimmed(joined.substr(start, cut == std::string::npos ? cut : cut - start));
        if (!part.empty()) {
            parts.push_back(std::move(part));
        }
        if (cut == std::string::npos) {
            return parts;
        }
        start = cut + 1;
    }
}

}  // namespace

BattleQuiz::BattleQuiz(WordList questionAnswerList)
    : words_(std::move(questionAnswerList)),
      question_ids_(ObjectInSceenInfo::ShuffleRangeArray(0, static_cast<int>(words_.size()))) {}

const BattleQuiz::Question& BattleQuiz::SetQuestionAnswers() {
    if (empty()) {
        return current_;
    }
    current_ = Question{};
    current_.word =
        words_[static_cast<size_t>(question_ids_[static_cast<size_t>(currentQuestion_)])];
    current_.correctText = current_.word->ShortMC();
    current_.wrongTexts = WrongMeanings(*current_.word, current_.correctText);
    current_.slot = engine::Random::range(0, 3);
    current_.slots = AnswerSlots[static_cast<size_t>(current_.slot)];

    if (++currentQuestion_ >= static_cast<int>(question_ids_.size())) {
        currentQuestion_ = 0;
        ObjectInSceenInfo::ShuffleArrayAndCheck(question_ids_);
    }
    return current_;
}

std::array<std::string, 2> BattleQuiz::WrongMeanings(const Data_EnglishContent& word,
                                                     const std::string& correct) const {
    auto wrong = wrongParts(word.error_mandarin);
    ObjectInSceenInfo::ShuffleArray(wrong);
    // A word short of wrong meanings borrows those of the battle's other words.
    return TwoWrongMeanings(std::move(wrong), word.id, correct, words_);
}
