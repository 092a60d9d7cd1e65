// The lesson quiz without its screens: the queue built from the question types, the answers
// with their stars and re-queueing, the learning records in user.db, and the spelling gaps and
// letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "data/Constants.hpp"
#include "engine/Random.hpp"
#include "learning/LessonQuiz.hpp"
#include "learning/SpellingQuestion.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using Outcome = LessonQuiz::Outcome;
using Tap = SpellingQuestion::Tap;

// These kinds are single bits joined with |, so one int carries a whole choice of kinds: M | S
// asks meanings and spellings, and 0 asks nothing.
constexpr int M = Constants::Question_Meaning;
constexpr int L = Constants::Question_Listening;
constexpr int S = Constants::Question_Spelling;

// The id goes in apart from the text columns, hence an array of ColumnCount - 1 strings. Without
// given meanings a word gets its own, "義cat" for "cat", so that no two different test words share
// a right answer by accident. The same wrong list fills two neighbouring columns.
WordRef makeWord(int id, const std::string& word, const std::string& meanings = "",
                 const std::string& wrong = "錯1,錯2,錯3") {
    return std::make_shared<Data_EnglishContent>(
        id, std::array<std::string, Data_EnglishContent::ColumnCount - 1>{
                word, "k" + word, "n.", meanings.empty() ? "義" + word : meanings, "", "", "", "",
                wrong, wrong, "clip_" + word});
}

WordList makeWords(const std::vector<std::string>& words) {
    WordList list;
    for (const auto& w : words) {
        // The id is taken before the word is added, so the word at index 0 has id 1. Queue items
        // are indices into this list, while the database checks use the ids.
        list.push_back(makeWord(static_cast<int>(list.size()) + 1, w));
    }
    return list;
}

WordList numberedWords(int n) {
    std::vector<std::string> words;
    for (int i = 0; i < n; ++i) {
        // Names such as "word0" have letters in both halves, so a spelling question can be asked
        // about each of these words.
        words.push_back("word" + std::to_string(i));
    }
    return makeWords(words);
}

// Where each word stands in the quiz's shuffle: the quizzed words come in shuffle order.
std::map<const Data_EnglishContent*, int> shufflePlaces(const LessonQuiz& quiz) {
    // The keys are raw pointers, which works because the quiz keeps the same word objects that the
    // test made; copies would not be found again.
    std::map<const Data_EnglishContent*, int> places;
    const auto& step3 = quiz.questionAnswerList_Step3();
    for (size_t i = 0; i < step3.size(); ++i) {
        places[step3[i].get()] = static_cast<int>(i);
    }
    return places;
}

// The queue as "0M 4L 1M ...": each question's word by its place in the shuffle, then its kind.
std::string queueText(const LessonQuiz& quiz, const WordList& words) {
    // The lookup below uses at(), so a queued word that is absent from the review list throws and
    // fails the test instead of printing a false place.
    const auto places = shufflePlaces(quiz);
    std::ostringstream text;
    for (size_t q = 0; q < quiz.questionItems().size(); ++q) {
        const int type = quiz.questionTypes()[q];
        // An item is an index into words, not a shuffle place, so it is translated first. If the
        // shuffle puts words[3] in front, a meaning question with item 3 prints as "0M".
        text << (q == 0 ? "" : " ")
             << places.at(words[static_cast<size_t>(quiz.questionItems()[q])].get())
             << (type == LessonQuiz::Type_Meaning     ? "M"
                 : type == LessonQuiz::Type_Listening ? "L"
                 : type == LessonQuiz::Type_Spelling  ? "S"
                                                      : "?");
    }
    return text.str();
}

// Because the queue text speaks of shuffle places and not of words, one expected string holds for
// any seed. With two kinds and 5 words the shift is 2 * 5 / 3 = 3, so 0M is followed by 3L; with 7
// words it is 14 / 3 = 4, so 0M is followed by 4L.
struct QueueCase {
    int bits;
    int words;
    const char* queue;
};

// Every word once for one kind; with two kinds the second asks the word 2n/3 places further
// round the shuffle; with all three, every word a meaning and alternately a listening or a
// spelling question.
const QueueCase queueCases[] = {
    {0, 5, ""},
    {0, 6, ""},
    {0, 7, ""},
    {M, 5, "0M 1M 2M 3M 4M"},
    {M, 6, "0M 1M 2M 3M 4M 5M"},
    {M, 7, "0M 1M 2M 3M 4M 5M 6M"},
    {L, 5, "0L 1L 2L 3L 4L"},
    {L, 6, "0L 1L 2L 3L 4L 5L"},
    {L, 7, "0L 1L 2L 3L 4L 5L 6L"},
    {S, 5, "0S 1S 2S 3S 4S"},
    {S, 6, "0S 1S 2S 3S 4S 5S"},
    {S, 7, "0S 1S 2S 3S 4S 5S 6S"},
    {M | L, 5, "0M 3L 1M 4L 2M 0L 3M 1L 4M 2L"},
    {M | L, 6, "0M 4L 1M 5L 2M 0L 3M 1L 4M 2L 5M 3L"},
    {M | L, 7, "0M 4L 1M 5L 2M 6L 3M 0L 4M 1L 5M 2L 6M 3L"},
    {M | S, 5, "0M 3S 1M 4S 2M 0S 3M 1S 4M 2S"},
    {M | S, 6, "0M 4S 1M 5S 2M 0S 3M 1S 4M 2S 5M 3S"},
    {M | S, 7, "0M 4S 1M 5S 2M 6S 3M 0S 4M 1S 5M 2S 6M 3S"},
    {L | S, 5, "0L 3S 1L 4S 2L 0S 3L 1S 4L 2S"},
    {L | S, 6, "0L 4S 1L 5S 2L 0S 3L 1S 4L 2S 5L 3S"},
    {L | S, 7, "0L 4S 1L 5S 2L 6S 3L 0S 4L 1S 5L 2S 6L 3S"},
    {M | L | S, 5, "0M 3L 1M 4S 2M 0L 3M 1S 4M 2L"},
    {M | L | S, 6, "0M 4L 1M 5S 2M 0L 3M 1S 4M 2L 5M 3S"},
    {M | L | S, 7, "0M 4L 1M 5S 2M 6L 3M 0S 4M 1L 5M 2S 6M 3L"},
};

// Only combinations in the table can be looked up. Any other gives nullptr, which a caller must
// not turn into a string, so a new mix of bits or word count needs its row in the table first.
const char* expectedQueue(int bits, int words) {
    for (const auto& c : queueCases) {
        if (c.bits == bits && c.words == words) {
            return c.queue;
        }
    }
    return nullptr;
}

// Several seeds give several shuffles, and the text must come out the same for each. A queue that
// depended on the original word order would agree with the table for some shuffles at most.
TEST(LessonQuizQueue, EveryCombinationOfKindsFor5To7Words) {
    for (const auto& c : queueCases) {
        for (const unsigned long long seed : {1ULL, 7ULL, 42ULL}) {
            // Seeding comes before the quiz is built, since its constructor shuffles the words;
            // this makes a failing seed repeatable.
            engine::Random::seed(seed);
            const auto words = numberedWords(c.words);
            const LessonQuiz quiz(words, c.bits, Constants::Book_TOEIC, "TOEIC1");
            EXPECT_EQ(queueText(quiz, words), c.queue)
                << "bits " << c.bits << ", " << c.words << " words, seed " << seed;
            EXPECT_EQ(quiz.total_questions(), static_cast<int>(quiz.questionItems().size()));
            // The review list holds all the words even when bits is 0 and the queue is empty.
            EXPECT_EQ(quiz.questionAnswerList_Step3().size(), static_cast<size_t>(c.words));
            // An expected text that ends at its first character stands for no questions, the one
            // case in which the quiz must call itself empty.
            EXPECT_EQ(quiz.empty(), c.queue[0] == '\0');
        }
    }
}

TEST(LessonQuizQueue, WordsThatCannotBeSpelledGetNoSpellingQuestion) {
    // Only choices that include spelling are tried, as the others have no question to lose.
    for (const int bits : {S, M | S, L | S, M | L | S}) {
        for (const unsigned long long seed : {1ULL, 2ULL, 3ULL, 4ULL}) {
            engine::Random::seed(seed);
            // One letter, and a space alone in a half ("x " has nothing to ask in its second).
            const auto words = makeWords({"a", "cat", "I", "dog", "x ", "ice cream"});
            const LessonQuiz quiz(words, bits, Constants::Book_TOEIC, "TOEIC1");
            const auto places = shufflePlaces(quiz);
            // The words are fixed but their places change with the seed, so the places to be
            // skipped are worked out anew for each quiz.
            std::set<int> unspellable;
            for (const auto& w : words) {
                if (w->word == "a" || w->word == "I" || w->word == "x ") {
                    unspellable.insert(places.at(w.get()));
                }
            }
            // The full queue of six words, less the spelling questions of those words.
            std::istringstream full(expectedQueue(bits, 6));
            std::string expected;
            for (std::string entry; full >> entry;) {
                // stoi reads the digits and stops at the kind letter, so "4S" gives 4. Only the S
                // entries go: the same word keeps its meaning or listening question.
                if (entry.back() == 'S' && unspellable.count(std::stoi(entry)) != 0) {
                    continue;
                }
                // The separator is written only once something has been kept. With unspellable
                // places 1, 3 and 4, "0S 1S 2S 3S 4S 5S" becomes "0S 2S 5S", without a stray space
                // for the dropped ones.
                expected += (expected.empty() ? "" : " ") + entry;
            }
            EXPECT_EQ(queueText(quiz, words), expected) << "bits " << bits << ", seed " << seed;
            EXPECT_EQ(quiz.total_questions(), static_cast<int>(quiz.questionItems().size()));
        }
    }
}

// The limit depends on the book: 25 TOEIC words are all quizzed, while the other lists stop at 10.
// The cases with 11 and 7 words check the edge just above the limit and a list that is short
// enough to stay whole. No seed is needed, because the checks don't depend on order.
TEST(LessonQuizQueue, ALearnersListQuizzesAtMostTenWords) {
    const struct {
        int book;
        int words;
        size_t quizzed;
    } cases[] = {
        {Constants::Book_TOEIC, 25, 25}, {Constants::Book_Blue, 25, 10},
        {Constants::Book_Wrong, 25, 10}, {Constants::Book_Suggestion, 11, 10},
        {Constants::Book_Green, 7, 7},
    };
    for (const auto& c : cases) {
        const auto words = numberedWords(c.words);
        const LessonQuiz quiz(words, M, c.book, "list");
        const auto& step3 = quiz.questionAnswerList_Step3();
        EXPECT_EQ(step3.size(), c.quizzed) << "book " << c.book;
        EXPECT_EQ(quiz.total_questions(), static_cast<int>(c.quizzed)) << "book " << c.book;
        // A set of shared pointers compares objects, so its size falls short if a word was picked
        // twice.
        EXPECT_EQ(std::set<WordRef>(step3.begin(), step3.end()).size(), c.quizzed);
        // The queue asks exactly the words of the review list.
        std::set<WordRef> asked;
        for (const int item : quiz.questionItems()) {
            asked.insert(words[static_cast<size_t>(item)]);
        }
        EXPECT_EQ(asked, std::set<WordRef>(step3.begin(), step3.end()));
    }
}

TEST(LessonQuizQueue, ALessonWithoutQuestionsIsOneWithoutAQuiz) {
    // Five words are enough for a quiz by number, which leaves their single letters as the only
    // reason to refuse a spelling quiz.
    const auto oneLetter = makeWords({"a", "I", "o", "x", "y"});
    const struct {
        WordList words;
        int bits;
        bool offered;
    } cases[] = {
        {numberedWords(4), M | L | S, false},
        {numberedWords(5), M, true},
        {numberedWords(5), 0, false},
        {oneLetter, S, false},
        {oneLetter, S | L, true},
        {makeWords({"a", "I", "o", "x", "yo"}), S, true},
    };
    // Both conditions must hold: at least five words, and at least one question for the chosen
    // kinds. Four words fail even with all kinds, while "yo" alone makes a spelling quiz possible
    // among five.
    for (const auto& c : cases) {
        EXPECT_EQ(LessonQuiz::IsOffered(c.words, c.bits), c.offered)
            << c.words.size() << " words, bits " << c.bits;
    }

    LessonQuiz quiz(oneLetter, S, Constants::Book_TOEIC, "TOEIC1");
    EXPECT_TRUE(quiz.empty());
    EXPECT_EQ(quiz.total_questions(), 0);
    // With no questions a plain ratio would be 0 / 0, which is not a number and would not compare
    // equal to 0.
    EXPECT_EQ(quiz.Progress(), 0.0F);
    // Putting up a question must be harmless on an empty queue: the phase stays Waiting, and the
    // buttons pressed afterwards are ignored.
    quiz.SetQuestionAnswers();
    EXPECT_EQ(quiz.phase(), LessonQuiz::Phase::Waiting);
    EXPECT_EQ(quiz.CorrectButtonDo(), Outcome::Ignored);
    EXPECT_EQ(quiz.WantToLearnButtonDo(), Outcome::Ignored);
    EXPECT_EQ(quiz.SpellCharButtonDo(0), Outcome::Ignored);
}

// ---- Answers, stars and records ----

class LessonQuizAnswers : public ::testing::Test {
protected:
    // The clock is set by hand so that learn_time can be compared as exact text.
    LessonQuizAnswers() { f.app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 0, 0)); }

    // The column name is joined into the SQL because a bound parameter can only stand for a value;
    // the id is bound. Pass only literal column names here.
    long long record(int id, const char* column) const {
        return data_testing::scalar(
            f.userDb(), std::string("SELECT ") + column + " FROM LearningRecord WHERE id = ?",
            {id});
    }
    // Counting the rows tells a missing record from one with zero counts, and shows when an answer
    // inserted a second row where it should have updated the first.
    long long rows(int id) const {
        return data_testing::scalar(f.userDb(), "SELECT count(*) FROM LearningRecord WHERE id = ?",
                                    {id});
    }
    std::string learnTime(int id) const {
        return data_testing::column(f.userDb(),
                                    "SELECT learn_time FROM LearningRecord WHERE id = ?", {id})
            .at(0);
    }

    data_testing::DataFixture f;
};

// One tap of a script: R correct button, 1 and 2 wrong buttons, D don't know, N next
// question, Q the next question put up after a right answer.
Outcome act(LessonQuiz& quiz, char tap) {
    // The script letter 3 presses a third wrong button, which a question with two wrong choices
    // has to ignore. The default branch returns Next by itself, because SetQuestionAnswers gives
    // back the question and not an outcome; a Q step therefore acts on the quiz but checks
    // nothing.
    switch (tap) {
        case 'R':
            return quiz.CorrectButtonDo();
        case '1':
            return quiz.WrongButtonDo(1);
        case '2':
            return quiz.WrongButtonDo(2);
        case '3':
            return quiz.WrongButtonDo(3);
        case 'D':
            return quiz.WantToLearnButtonDo();
        case 'N':
            return quiz.NextQuestionButtonDo();
        default:
            quiz.SetQuestionAnswers();
            return Outcome::Next;
    }
}

struct Step {
    char tap;
    Outcome outcome;
};
// The expected values describe the quiz after the last step. A place missing from records means
// that its word must have no row at all, which is stricter than a row with zero counts.
struct ScriptCase {
    const char* name;
    std::vector<Step> steps;
    const char* queue;  // what is left, by shuffle place
    int stars;
    int totalCorrect;
    float progress;
    LessonQuiz::Phase phase;
    std::map<int, std::pair<int, int>> records;  // shuffle place -> right and wrong counts
};

// Stars start at 3 and each wrong answer takes one, so the third wrong ends the lesson; its word
// is still moved to the end of the queue. Progress is right answers over total questions: 1 of 5
// gives 0.2, and the script with one mistake still ends at 5 of 5.
TEST_F(LessonQuizAnswers, ScriptsOfTaps) {
    using P = LessonQuiz::Phase;
    const ScriptCase cases[] = {
        {"a right answer moves on",
         {{'R', Outcome::Right}, {'R', Outcome::Ignored}, {'Q', Outcome::Next}},
         "1M 2M 3M 4M",
         3,
         1,
         0.2F,
         P::Asking,
         {{0, {1, 0}}}},
        {"a wrong answer goes to the end and the correct button then means next",
         {{'1', Outcome::Wrong},
          {'2', Outcome::Ignored},
          {'D', Outcome::Ignored},
          {'R', Outcome::Next}},
         "1M 2M 3M 4M 0M",
         2,
         0,
         0.0F,
         P::Asking,
         {{0, {0, 1}}}},
        {"don't know re-queues without a record or a star",
         {{'N', Outcome::Ignored},
          {'3', Outcome::Ignored},
          {'D', Outcome::Revealed},
          {'N', Outcome::Next},
          {'D', Outcome::Revealed},
          {'N', Outcome::Next}},
         "2M 3M 4M 0M 1M",
         3,
         0,
         0.0F,
         P::Asking,
         {}},
        {"a word answered wrong and later right counts once",
         {{'2', Outcome::Wrong},
          {'R', Outcome::Next},
          {'R', Outcome::Right},
          {'Q', Outcome::Next},
          {'R', Outcome::Right},
          {'Q', Outcome::Next},
          {'R', Outcome::Right},
          {'Q', Outcome::Next},
          {'R', Outcome::Right},
          {'Q', Outcome::Next},
          {'R', Outcome::Completed},
          {'Q', Outcome::Next},
          {'R', Outcome::Ignored}},
         "",
         2,
         5,
         1.0F,
         P::Completed,
         {{0, {1, 1}}, {1, {1, 0}}, {2, {1, 0}}, {3, {1, 0}}, {4, {1, 0}}}},
        {"the third wrong answer is recorded and fails the lesson",
         {{'1', Outcome::Wrong},
          {'N', Outcome::Next},
          {'2', Outcome::Wrong},
          {'N', Outcome::Next},
          {'1', Outcome::Failed},
          {'R', Outcome::Ignored},
          {'N', Outcome::Ignored},
          {'D', Outcome::Ignored},
          {'Q', Outcome::Next}},
         "3M 4M 0M 1M 2M",
         0,
         0,
         0.0F,
         P::Failed,
         {{0, {0, 1}}, {1, {0, 1}}, {2, {0, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the table outlive a case. Without clearing, an earlier failure line would be
        // found again, and the ids 1 to 5, reused by each case, would bring their old counts
        // along.
        f.app.clearLog();
        data_testing::exec(f.userDb(), "DELETE FROM LearningRecord");
        const auto words = numberedWords(5);
        LessonQuiz quiz(words, M, Constants::Book_TOEIC, "TOEIC2");
        // The first question is put up here, so a script begins with an answer and not with Q.
        quiz.SetQuestionAnswers();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(act(quiz, c.steps[i].tap), c.steps[i].outcome) << "tap " << i;
        }
        EXPECT_EQ(queueText(quiz, words), c.queue);
        EXPECT_EQ(quiz.num_star(), c.stars);
        EXPECT_EQ(quiz.tmp_totalCorrect(), c.totalCorrect);
        EXPECT_EQ(quiz.Progress(), c.progress);
        EXPECT_EQ(quiz.phase(), c.phase);
        EXPECT_EQ(quiz.isFailed(), c.phase == P::Failed);
        EXPECT_EQ(f.app.logged("SAVE: Lesson Fail:TOEIC2"), c.phase == P::Failed);

        // The review list must still hold all five words after the taps. Re-queueing changes only
        // the queue, so places read now are those of the start.
        const auto places = shufflePlaces(quiz);
        for (const auto& w : words) {
            const int place = places.at(w.get());
            const auto expected = c.records.find(place);
            // The mark stays once set: the word answered wrong and later right has counts 1 and 1
            // and is still expected to be marked wrong. Words only revealed by "don't know" stay
            // unmarked.
            EXPECT_EQ(w->is_wrong, expected != c.records.end() && expected->second.second > 0)
                << "place " << place;
            if (expected == c.records.end()) {
                EXPECT_EQ(rows(w->id), 0) << "place " << place;
                continue;
            }
            EXPECT_EQ(record(w->id, "correct_answer"), expected->second.first) << "place " << place;
            EXPECT_EQ(record(w->id, "incorrect_answer"), expected->second.second)
                << "place " << place;
        }
    }
}

TEST_F(LessonQuizAnswers, TheFirstAnswerInsertsTheRecordAndTheNextUpdatesItWithTheMark) {
    const auto words = numberedWords(5);
    LessonQuiz quiz(words, M, Constants::Book_TOEIC, "TOEIC1");
    // This takes its own reference to the word, not one into the current question, which changes
    // as the quiz moves on.
    const auto word = quiz.SetQuestionAnswers().word;
    ASSERT_FALSE(word->is_Inserted_flag);

    ASSERT_EQ(quiz.WrongButtonDo(1), Outcome::Wrong);
    EXPECT_TRUE(word->is_Inserted_flag);
    EXPECT_EQ(rows(word->id), 1);
    EXPECT_EQ(record(word->id, "is_toggled"), 0);
    EXPECT_EQ(record(word->id, "correct_answer"), 0);
    EXPECT_EQ(record(word->id, "incorrect_answer"), 1);
    EXPECT_EQ(learnTime(word->id), "2024-03-04 10:00:00");

    // The mark changes on screen; the word's next answer stores it with its counts.
    word->is_toggled = 3;
    // Five minutes later, the new learn_time proves that the second answer wrote the row again.
    f.app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 5, 0));
    // The wrong word waits behind the four others. Revealing each of those sends it to the end, so
    // the fifth Next brings the first word back, and as a reveal costs no star and writes no
    // record, nothing else changes on the way.
    for (int q = 0; q < 4; ++q) {
        ASSERT_EQ(quiz.NextQuestionButtonDo(), Outcome::Next);
        ASSERT_EQ(quiz.WantToLearnButtonDo(), Outcome::Revealed);
    }
    ASSERT_EQ(quiz.NextQuestionButtonDo(), Outcome::Next);
    ASSERT_EQ(quiz.current().word, word);
    EXPECT_EQ(quiz.CorrectButtonDo(), Outcome::Right);
    // Still one row: the flag set by the first answer made this one an update.
    EXPECT_EQ(rows(word->id), 1);
    EXPECT_EQ(record(word->id, "is_toggled"), 3);
    EXPECT_EQ(record(word->id, "correct_answer"), 1);
    EXPECT_EQ(record(word->id, "incorrect_answer"), 1);
    EXPECT_EQ(learnTime(word->id), "2024-03-04 10:05:00");
    EXPECT_FALSE(f.app.loggedError(""));
}

TEST_F(LessonQuizAnswers, AnAnswerOfTheWordMetBeforeOnlyUpdatesItsRecord) {
    const auto words = numberedWords(5);
    for (const auto& w : words) {
        // The stored row starts with mark 2, 4 right and 2 wrong. The word objects below receive
        // only the mark and the flag, so a result of 5 right shows that the answer is added to the
        // stored count.
        f.db().InsertLearningRecord(w->id, 2, 4, 2, "2020-01-01 00:00:00");
        w->is_toggled = 2;
        // This flag is what tells the quiz that a row exists; the row and the flag have to be set
        // up together.
        w->is_Inserted_flag = true;
    }
    LessonQuiz quiz(words, M, Constants::Book_TOEIC, "TOEIC1");
    // The word is looked up before answering, because a right answer takes its item off the front
    // of the queue.
    const auto& word = words[static_cast<size_t>(quiz.questionItems().front())];
    quiz.SetQuestionAnswers();
    EXPECT_EQ(quiz.CorrectButtonDo(), Outcome::Right);
    EXPECT_EQ(rows(word->id), 1);
    EXPECT_EQ(record(word->id, "is_toggled"), 2);
    EXPECT_EQ(record(word->id, "correct_answer"), 5);
    EXPECT_EQ(record(word->id, "incorrect_answer"), 2);
    EXPECT_EQ(learnTime(word->id), "2024-03-04 10:00:00");
}

TEST_F(LessonQuizAnswers, AWrongLetterTakesAStarAndRevealsNoWrongChoice) {
    // Meaning and spelling: the first question is a choice, the second a spelling question.
    const auto words = makeWords({"ab", "cd", "ef", "gh", "ij", "kl"});
    LessonQuiz quiz(words, M | S, Constants::Book_TOEIC, "TOEIC1");

    // A wrong letter before any wrong choice in the lesson.
    quiz.SetQuestionAnswers();
    ASSERT_EQ(quiz.current().type, LessonQuiz::Type_Meaning);
    ASSERT_EQ(quiz.CorrectButtonDo(), Outcome::Right);
    // After a right answer the next question must be put up by a separate call, whereas
    // NextQuestionButtonDo after a wrong one does so itself.
    quiz.SetQuestionAnswers();
    ASSERT_EQ(quiz.current().type, LessonQuiz::Type_Spelling);
    EXPECT_EQ(quiz.CorrectButtonDo(), Outcome::Ignored);  // no choices on a spelling question
    EXPECT_EQ(quiz.WrongButtonDo(1), Outcome::Ignored);
    // Button 1 holds the second gap's letter, which differs from the first's.
    EXPECT_EQ(quiz.SpellCharButtonDo(1), Outcome::Wrong);
    EXPECT_EQ(quiz.theWrongButton(), 0);
    // One star is gone, 3 to 2; the wrong choice below leaves 1 and the last wrong letter 0, which
    // is why that one returns Failed and not Wrong.
    EXPECT_EQ(quiz.num_star(), 2);
    EXPECT_EQ(quiz.phase(), LessonQuiz::Phase::Revealed);
    EXPECT_EQ(quiz.current().spelling->whichChar(), 0);
    EXPECT_EQ(quiz.SpellCharButtonDo(0), Outcome::Ignored);  // the letters are gone

    // After a wrong choice, a wrong letter still reveals no wrong button of its own.
    EXPECT_EQ(quiz.NextQuestionButtonDo(), Outcome::Next);
    ASSERT_EQ(quiz.current().type, LessonQuiz::Type_Meaning);
    EXPECT_EQ(quiz.WrongButtonDo(2), Outcome::Wrong);
    EXPECT_EQ(quiz.theWrongButton(), 2);
    EXPECT_EQ(quiz.NextQuestionButtonDo(), Outcome::Next);
    EXPECT_EQ(quiz.theWrongButton(), 0);  // a new question has no wrong choice yet
    ASSERT_EQ(quiz.current().type, LessonQuiz::Type_Spelling);
    EXPECT_EQ(quiz.SpellCharButtonDo(0), Outcome::FirstGap);
    EXPECT_EQ(quiz.SpellCharButtonDo(0), Outcome::Ignored);  // used up
    EXPECT_EQ(quiz.current().spelling->whichChar(), 1);
    const auto& letters = quiz.current().spelling->buttonCharArray();
    int wrong = 2;
    // Buttons 2 and 3 carry random letters, and one of them may match the second gap and count as
    // right. The loop finds the first that differs; if neither does, wrong reaches 4 and the
    // assertion stops the test before a button outside the array is pressed.
    while (wrong < 4 && letters[static_cast<size_t>(wrong)] == letters[1]) {
        ++wrong;
    }
    ASSERT_LT(wrong, 4) << "both fillers drew the right letter";
    EXPECT_EQ(quiz.SpellCharButtonDo(wrong), Outcome::Failed);
    EXPECT_EQ(quiz.theWrongButton(), 0);
    EXPECT_EQ(quiz.num_star(), 0);
}

// The first gap alone counts for nothing. Only the second completes the answer, adding one to the
// total and one to the record, and taking one of the five items off the queue.
TEST_F(LessonQuizAnswers, BothGapsRightIsOneRightAnswer) {
    const auto words = makeWords({"ab", "cd", "ef", "gh", "ij"});
    LessonQuiz quiz(words, S, Constants::Book_TOEIC, "TOEIC1");
    quiz.SetQuestionAnswers();
    EXPECT_EQ(quiz.SpellCharButtonDo(0), Outcome::FirstGap);
    EXPECT_EQ(quiz.tmp_totalCorrect(), 0);
    EXPECT_EQ(quiz.SpellCharButtonDo(1), Outcome::Right);
    EXPECT_EQ(quiz.tmp_totalCorrect(), 1);
    EXPECT_EQ(quiz.questionItems().size(), 4u);
    // The current question still names the answered word, although its item has left the queue,
    // until the next question is put up.
    const auto& word = words[static_cast<size_t>(quiz.current().wordIndex)];
    EXPECT_EQ(record(word->id, "correct_answer"), 1);
}

// ---- The question on screen ----

TEST(LessonQuizQuestion, TheChoicesAreTheRightMeaningAndTwoOthers) {
    // Own distractors are used only when at least two remain after blank entries are dropped, so "
    // , 錯1 ," counts as one. Otherwise the wrong texts are borrowed from other words, and an empty
    // fromOwn skips the check of their source.
    const struct {
        const char* wrong;
        std::set<std::string> fromOwn;  // the word's own distractors, when it has two
    } cases[] = {
        {"錯1,錯2,錯3", {"錯1", "錯2", "錯3"}},
        {"錯1", {}},
        {"", {}},
        {" , 錯1 ,", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        WordList words;
        // Two words share a meaning: a borrowed distractor never reads like the right answer.
        const char* meanings[] = {"蘋果", "蘋果", "香蕉", "芒果", "櫻桃"};
        for (int i = 0; i < 5; ++i) {
            words.push_back(makeWord(i + 1, "word" + std::to_string(i), meanings[i], c.wrong));
        }
        LessonQuiz quiz(words, M | L, Constants::Book_TOEIC, "TOEIC1");
        for (int q = 0; q < quiz.total_questions(); ++q) {
            const auto& question = quiz.SetQuestionAnswers();
            EXPECT_EQ(question.word, words[static_cast<size_t>(quiz.questionItems().front())]);
            EXPECT_EQ(question.correctText, meanings[question.wordIndex]);
            const auto& [wrong1, wrong2] = question.wrongTexts;
            EXPECT_NE(wrong1, wrong2);
            for (const auto& wrong : question.wrongTexts) {
                EXPECT_FALSE(wrong.empty());
                EXPECT_NE(wrong, question.correctText);
                if (!c.fromOwn.empty()) {
                    EXPECT_EQ(c.fromOwn.count(wrong), 1u) << wrong;
                }
            }
            // A sorted copy equal to 0, 1, 2 proves that the three texts take three different
            // rows, whatever their order.
            auto rows = question.rows;
            std::sort(rows.begin(), rows.end());
            EXPECT_EQ(rows, (std::array<int, 3>{0, 1, 2}));
            // Answering right takes the question off the queue, so the next pass meets a new one
            // and both meaning and listening questions are covered.
            quiz.CorrectButtonDo();
        }
    }
}

// ---- Spelling gaps and letters ----

TEST(SpellingQuestionTest, WhichWordsCanBeSpelled) {
    // Each half needs a letter that isn't a space, and the first half is the length divided by 2,
    // rounded down. So "a b" splits into "a" and " b" and works, while "a" has an empty first
    // half.
    const struct {
        const char* word;
        bool spellable;
    } cases[] = {
        {"a", false},  {"ab", true},  {"ice cream", true}, {"a b", true},
        {" x", false}, {"x ", false}, {"  ", false},       {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpellingQuestion::CanSpell(*makeWord(1, c.word)), c.spellable)
            << '"' << c.word << '"';
    }
}

TEST(SpellingQuestionTest, GapsFallOnTheLettersOfEachHalf) {
    const struct {
        const char* word;
        std::set<int> first;
        std::set<int> second;
    } cases[] = {
        {"ab", {0}, {1}},
        {"cat", {0}, {1, 2}},
        {"ice cream", {0, 1, 2}, {4, 5, 6, 7, 8}},  // halves "ice " and "cream"
        {"a cup", {0}, {2, 3, 4}},                  // halves "a " and "cup"
        {"take off", {0, 1, 2, 3}, {5, 6, 7}},      // halves "take" and " off"
    };
    // A fixed seed makes the 200 draws below the same on each run.
    engine::Random::seed(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        std::set<int> first;
        std::set<int> second;
        auto order = SpellingQuestion::InitialOrder;
        // Many draws are needed because the sets are compared for equality: no gap may fall on a
        // space or in the wrong half, and each allowed letter must also turn up at least once.
        for (int draw = 0; draw < 200; ++draw) {
            const SpellingQuestion q(c.word, order);
            first.insert(q.question_index1());
            second.insert(q.question_index2());
            const auto& letters = q.buttonCharArray();
            EXPECT_EQ(letters[0], q.wordArray()[static_cast<size_t>(q.question_index1())]);
            EXPECT_EQ(letters[1], q.wordArray()[static_cast<size_t>(q.question_index2())]);
            for (const size_t j : {2U, 3U}) {
                // The length is checked first because find also succeeds for an empty string,
                // which would let a blank button through.
                ASSERT_EQ(letters[j].size(), 1u);
                EXPECT_NE(SpellingQuestion::allchars.find(letters[j]), std::string_view::npos);
            }
            auto cells = q.cellOrder();
            EXPECT_EQ(cells, order);  // the layout keeps the order for the next question
            std::sort(cells.begin(), cells.end());
            // Sorting back to the initial order shows that the four cells are only rearranged,
            // with none lost or doubled, even after many shuffles on top of each other.
            EXPECT_EQ(cells, SpellingQuestion::InitialOrder);
            EXPECT_EQ(q.whichChar(), 0);
        }
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(SpellingQuestionTest, TheRightLettersComeInTurnAndEqualLettersFillEitherGap) {
    // With "oo" either button fits either gap, so button 1 may come first. Buttons 7 and -1 don't
    // exist and must be ignored, not counted as wrong. Only buttons 0 and 1 are pressed otherwise,
    // so the random fillers don't matter.
    const struct {
        const char* word;
        std::vector<std::pair<int, Tap>> taps;
    } cases[] = {
        {"ab", {{0, Tap::FirstGap}, {0, Tap::Ignored}, {1, Tap::Complete}}},
        {"ab", {{1, Tap::Wrong}}},
        {"ab", {{0, Tap::FirstGap}, {7, Tap::Ignored}, {-1, Tap::Ignored}}},
        {"oo", {{1, Tap::FirstGap}, {0, Tap::Complete}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        auto order = SpellingQuestion::InitialOrder;
        SpellingQuestion q(c.word, order);
        for (const auto& [button, tap] : c.taps) {
            EXPECT_EQ(q.SpellCharButtonDo(button), tap) << "button " << button;
        }
    }
}

TEST(SpellingQuestionTest, AWrongLetterAfterTheFirstGapStartsOverAtTheFirst) {
    engine::Random::seed(5);
    auto order = SpellingQuestion::InitialOrder;
    SpellingQuestion q("ab", order);
    ASSERT_EQ(q.SpellCharButtonDo(0), Tap::FirstGap);
    EXPECT_EQ(q.whichChar(), 1);
    EXPECT_TRUE(q.isUsed(0));
    // Button 0 is used up; a filler showing anything but "b" is now wrong.
    int other = 2;
    // A filler may happen to show "b" and would then complete the word, so it is passed over.
    while (other < 4 && q.buttonCharArray()[static_cast<size_t>(other)] == "b") {
        ++other;
    }
    ASSERT_LT(other, 4);
    EXPECT_EQ(q.SpellCharButtonDo(other), Tap::Wrong);
    EXPECT_EQ(q.whichChar(), 0);
}

}  // namespace
