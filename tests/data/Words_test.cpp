// Word queries on a small content.db of the test's own: lessons sorted by word, the learner's
// lists, the whole book, the battle's words and the reminders' words; learning records and the
// statistics; and the record's own meaning and spelling helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/TheGameData.hpp"
#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Random.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using data_testing::column;
using data_testing::DataFixture;
using data_testing::scalar;
using data_testing::Word;

// Lies years before the fixture's clock, so records with this time fall outside the ten-minute
// window of the battle query.
constexpr const char* longAgo = "2020-01-01 00:00:00";

std::vector<std::string> words(const WordList& list) {
    std::vector<std::string> out;
    for (const auto& w : list) {
        out.push_back(w->word);
    }
    return out;
}

class WordsTest : public ::testing::Test {
protected:
    WordsTest() {
        f.app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 0, 0));
        // Ids and alphabetical order disagree on purpose of the checks: id 1 is zebra and id 2
        // apple. Courses count from 1, so course 3 is "9,5,2,5" with a repeat, course 4 is empty,
        // and course 5 names id 99, which has no word.
        data_testing::makeContentDb(f.contentDb(),
                                    {{1, "zebra"},
                                     {2, "apple"},
                                     {3, "mango"},
                                     {4, "kiwi"},
                                     {5, "banana"},
                                     {6, "cherry"},
                                     {7, "date"},
                                     {8, "fig"},
                                     {9, "grape"},
                                     {10, "lemon"},
                                     {11, "olive"},
                                     {12, "peach"},
                                     {13, "a", "一"}},
                                    Constants::Book_TOEIC, {"1,2", "3,4", "9,5,2,5", "", "99,6"});
    }
    void learn(int id, int mark, int correct, int incorrect, const char* time = longAgo) {
        f.db().InsertLearningRecord(id, mark, correct, incorrect, time);
    }
    // Returns the words in list order, so callers can check the sorting. The size check holds for
    // every lesson asked for here: a repeated id may not appear twice in the list while the
    // dictionary holds it once.
    std::vector<std::string> lesson(int book, int course) {
        WordDict dict;
        WordList list;
        f.db().SelectEnglishContent(book, course, dict, list);
        EXPECT_EQ(dict.size(), list.size());
        return words(list);
    }

    DataFixture f;
};

TEST_F(WordsTest, ACourseComesSortedByWordWithRepeatedIdsOnce) {
    // The ids 9, 5, 2, 5 stand for grape, banana, apple, banana. Sorting by word and dropping the
    // repeat gives three entries.
    EXPECT_EQ(lesson(Constants::Book_TOEIC, 3),
              (std::vector<std::string>{"apple", "banana", "grape"}));
}

TEST_F(WordsTest, IdsWithoutAWordAreDroppedAndEmptyCoursesGiveNoWords) {
    EXPECT_EQ(lesson(Constants::Book_TOEIC, 5), (std::vector<std::string>{"cherry"}));
    EXPECT_TRUE(lesson(Constants::Book_TOEIC, 4).empty());
    EXPECT_TRUE(lesson(Constants::Book_TOEIC, 6).empty());  // no such course
    EXPECT_TRUE(lesson(Constants::Book_GEPT1, 1).empty());  // no such book
    EXPECT_FALSE(f.app.loggedError(""));
}

TEST_F(WordsTest, TheRecordsCarryTheLearnersMarks) {
    learn(9, 2, 1, 0);
    WordDict dict;
    WordList list;
    f.db().SelectEnglishContent(Constants::Book_TOEIC, 3, dict, list);
    ASSERT_EQ(dict.size(), 3u);
    // The mark 2 comes from the learning record, and is_Inserted_flag tells that such a record
    // exists. Word 2 has none and gets mark 0 with the flag off.
    EXPECT_EQ(dict.at(9)->is_toggled, 2);
    EXPECT_TRUE(dict.at(9)->is_Inserted_flag);
    EXPECT_EQ(dict.at(2)->is_toggled, 0);
    EXPECT_FALSE(dict.at(2)->is_Inserted_flag);
    EXPECT_FALSE(dict.at(2)->is_wrong);
    // The list and the dictionary share the records.
    EXPECT_EQ(list[2].get(), dict.at(9).get());
    EXPECT_EQ(dict.at(9)->KK(), "kgrape");
    EXPECT_EQ(dict.at(9)->audio, "clip_grape");
    EXPECT_EQ(dict.at(9)->error_mandarin, "錯1,錯2,錯3");
}

TEST_F(WordsTest, TheCollectionListsHoldTheirMarksSortedByWord) {
    learn(1, 1, 0, 0);
    learn(5, 1, 0, 0);
    learn(3, 2, 0, 0);
    learn(4, 3, 0, 0);
    // Marks 1, 2 and 3 select the blue, red and green list. Zebra was recorded before banana, so
    // the expected order comes from the words and not from the records.
    EXPECT_EQ(lesson(Constants::Book_Blue, 0), (std::vector<std::string>{"banana", "zebra"}));
    EXPECT_EQ(lesson(Constants::Book_Red, 0), (std::vector<std::string>{"mango"}));
    EXPECT_EQ(lesson(Constants::Book_Green, 0), (std::vector<std::string>{"kiwi"}));
}

TEST_F(WordsTest, EveryListOfAnEmptyLearnerIsEmptyWithoutAFailure) {
    for (const int book : {80, 81, 82, 90, 91}) {
        EXPECT_TRUE(lesson(book, 1).empty()) << book;
    }
    learn(1, 0, 1, 0);  // met, but neither marked nor missed
    // Book 91 is left out of this second pass, so the test says nothing about that list once a
    // word has been answered.
    for (const int book : {80, 81, 82, 90}) {
        EXPECT_TRUE(lesson(book, 1).empty()) << book;
    }
    EXPECT_FALSE(f.app.loggedError(""));
}

TEST_F(WordsTest, TheOftenWrongListHoldsTheTenMostMissed) {
    for (int id = 1; id <= 12; ++id) {
        learn(id, 0, 0, id);  // word 12 missed most, word 1 least
    }
    // The ten are chosen by misses, which keeps ids 3 to 12, and only then sorted by word. Banana
    // with five misses therefore stands before peach with twelve.
    const auto list = lesson(Constants::Book_Wrong, 0);
    // zebra (missed once) and apple (twice) are the 12th and 11th.
    EXPECT_EQ(list, (std::vector<std::string>{"banana", "cherry", "date", "fig", "grape", "kiwi",
                                              "lemon", "mango", "olive", "peach"}));
}

TEST_F(WordsTest, TheReviewListHoldsTheTenOldestAnswers) {
    for (int id = 1; id <= 12; ++id) {
        char time[32];
        // Word 12 gets January 1 and word 1 January 12. The two-digit day keeps the text at a
        // fixed width, so comparing the times as text gives the order of the dates.
        std::snprintf(time, sizeof time, "2023-01-%02d 08:00:00", 13 - id);  // word 12 oldest
        learn(id, 0, 1, 0, time);
    }
    const auto list = lesson(Constants::Book_Suggestion, 0);
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(std::count(list.begin(), list.end(), "zebra"), 0);  // word 1, newest
    EXPECT_EQ(std::count(list.begin(), list.end(), "apple"), 0);  // word 2
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));

    // Only words 1 to 3 keep a record. With fewer than ten available the list gives all of them,
    // including the two newest that were left out above.
    f.db().sqlLiteActionTrans("DELETE FROM LearningRecord WHERE id > 3");
    EXPECT_EQ(lesson(Constants::Book_Suggestion, 0),
              (std::vector<std::string>{"apple", "mango", "zebra"}));
}

TEST_F(WordsTest, TheWholeBookGivesEveryCourseInOrder) {
    WordDict dict;
    // The entry already in the vector must be gone afterwards: the call replaces the contents and
    // does not append to them.
    std::vector<std::string> courses = {"stale"};
    f.db().SelectEnglishContent(Constants::Book_TOEIC, 3, dict, courses);
    // With 3 passed as the course, the first three courses come back as their stored text, repeat
    // included. Word 6 occurs only in course 5 and is therefore missing from the ids below.
    EXPECT_EQ(courses, (std::vector<std::string>{"1,2", "3,4", "9,5,2,5"}));
    std::set<int> ids;
    for (const auto& [id, w] : dict) {
        ids.insert(id);
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 9}));
}

class BattleWordsTest : public WordsTest {
protected:
    // SelectEnglishContentForGame takes no target, and its result appears in this component, so
    // the component has to exist before battleIds() is called.
    BattleWordsTest() { data = engine::Object::create("battle data")->addComponent<TheGameData>(); }
    // Every call makes a new draw and overwrites nothing the caller holds. The ids are returned as
    // a set, so callers compare which words were drawn, while the order by word is checked here.
    std::set<int> battleIds() {
        f.db().SelectEnglishContentForGame();
        EXPECT_EQ(data->AllQuestionAnswerDict.size(), data->QuestionAnswerList.size());
        const auto list = words(data->QuestionAnswerList);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        std::set<int> ids;
        for (const auto& w : data->QuestionAnswerList) {
            ids.insert(w->id);
        }
        return ids;
    }
    TheGameData* data = nullptr;
};

TEST_F(BattleWordsTest, TheMostMissedWordsComeFirstThenTopUpToTheCount) {
    GameManager::numberOfQuestion = 0;  // 5 words
    for (int id = 1; id <= 8; ++id) {
        learn(id, 0, 1, 0);
    }
    // These calls give word 3 three misses, word 6 two and word 7 one, and set mark 1 on words 2
    // and 8. A mark of -1 leaves the mark alone, and nullopt leaves the old learn_time, so the
    // words stay outside the ten-minute window.
    f.db().UpdateLearningRecord(3, -1, false, true, std::nullopt);
    f.db().UpdateLearningRecord(3, -1, false, true, std::nullopt);
    f.db().UpdateLearningRecord(3, -1, false, true, std::nullopt);
    f.db().UpdateLearningRecord(6, -1, false, true, std::nullopt);
    f.db().UpdateLearningRecord(6, -1, false, true, std::nullopt);
    f.db().UpdateLearningRecord(7, -1, false, true, std::nullopt);
    f.db().UpdateLearningRecord(2, 1, false, false, std::nullopt);
    f.db().UpdateLearningRecord(8, 1, false, false, std::nullopt);
    // The draw is random, so it is repeated. Four of the five places must hold 3, 6, 2 and 8 in
    // every round, while the fifth is not tied to a word.
    for (int round = 0; round < 20; ++round) {
        const auto ids = battleIds();
        EXPECT_EQ(ids.size(), 5u);
        EXPECT_TRUE(ids.contains(3) && ids.contains(6)) << "the two most missed";
        EXPECT_TRUE(ids.contains(2) && ids.contains(8)) << "the two blue ones";
    }
}

TEST_F(BattleWordsTest, WordsAnsweredInTheLastTenMinutesAreLeftToChance) {
    GameManager::numberOfQuestion = 0;
    // Kept in a named string because learn() takes a plain pointer, which has to stay valid
    // through the loop.
    const std::string now = engine::LocalClock::now().format();
    for (int id = 1; id <= 12; ++id) {
        learn(id, id <= 2 ? 1 : 0, 0, id <= 2 ? 0 : 1, id <= 6 ? longAgo : now.c_str());
    }
    // 3 to 6 are wrong and old, 7 to 12 wrong and recent; 1 and 2 blue and old.
    for (int round = 0; round < 20; ++round) {
        const auto ids = battleIds();
        EXPECT_EQ(ids.size(), 5u);
        const int oldWrong = static_cast<int>(
            std::count_if(ids.begin(), ids.end(), [](int id) { return id >= 3 && id <= 6; }));
        // Of the five places, two go to the blue words and at least two to old misses. The one
        // left over may fall to a recent word, so the count is a lower bound and not an exact
        // number.
        EXPECT_GE(oldWrong, 2);
        EXPECT_TRUE(ids.contains(1) && ids.contains(2));
    }
}

TEST_F(BattleWordsTest, FewWordsMetGiveFewWordsAndNoneGiveNone) {
    GameManager::numberOfQuestion = 2;  // 15 words
    EXPECT_TRUE(battleIds().empty());
    learn(4, 0, 1, 0);
    learn(5, 0, 1, 0);
    // Fifteen words are asked for but only two have a record. The gap is not filled with words the
    // learner has never met.
    EXPECT_EQ(battleIds(), (std::set<int>{4, 5}));
    GameManager::gameType1 = false;
    GameManager::gameType2 = false;
    // Switching both game types off does not change which words are chosen.
    EXPECT_EQ(battleIds(), (std::set<int>{4, 5}));
}

TEST_F(BattleWordsTest, ThePlaySeedDecidesTheDraw) {
    GameManager::numberOfQuestion = 0;  // 5 of 12
    for (int id = 1; id <= 12; ++id) {
        learn(id, 0, 1, 0);
    }
    const auto drawWithSeed = [&](std::uint64_t seed) {
        // Seeding directly before the draw makes both start from the same generator state, so seed
        // 7 must give the same five words twice.
        engine::Random::seed(seed);
        return battleIds();
    };
    const auto first = drawWithSeed(7);
    EXPECT_EQ(drawWithSeed(7), first);
    bool anotherSeedDiffers = false;
    // Another seed may happen to draw the same words, so up to eight seeds, 8 to 15, are tried and
    // the first one that differs ends the search.
    for (std::uint64_t seed = 8; seed < 16 && !anotherSeedDiffers; ++seed) {
        anotherSeedDiffers = drawWithSeed(seed) != first;
    }
    EXPECT_TRUE(anotherSeedDiffers);
}

TEST_F(WordsTest, RemindersGetUpToSevenLearnedWordsAppended) {
    std::deque<WordRef> queue;
    f.db().GetEnglishContentForNotification(queue);
    EXPECT_TRUE(queue.empty());
    learn(2, 0, 1, 0);
    learn(3, 0, 1, 0);
    learn(4, 0, 1, 0);
    f.db().GetEnglishContentForNotification(queue);
    // The second call adds the same three words again, which makes 3 + 3 = 6: the queue is
    // appended to, without a check for words already waiting.
    f.db().GetEnglishContentForNotification(queue);
    EXPECT_EQ(queue.size(), 6u);
    for (int id = 5; id <= 12; ++id) {
        learn(id, 0, 1, 0);
    }
    // Eleven words are learned by now, more than the limit of seven. The queue is emptied first
    // because the call would otherwise add to the six entries in it.
    queue.clear();
    f.db().GetEnglishContentForNotification(queue);
    EXPECT_EQ(queue.size(), 7u);
}

// ---- Learning records ----

std::vector<std::string> record(const DataFixture& f, int id) {
    // Gives one text per matching row, in the order mark, correct, incorrect, time. A word without
    // a record gives an empty vector.
    return column(f.userDb(),
                  "SELECT is_toggled || ' ' || correct_answer || ' ' || incorrect_answer || ' ' || "
                  "learn_time FROM LearningRecord WHERE id = ?",
                  {id});
}

TEST_F(WordsTest, AFirstAnswerInsertsAndLaterOnesUpdate) {
    f.db().InsertLearningRecord(3, 0, 1, 0, "2024-03-04 10:00:00");
    EXPECT_EQ(record(f, 3), (std::vector<std::string>{"0 1 0 2024-03-04 10:00:00"}));
    // The two flags add one to the incorrect or the correct count. Starting from "0 1 0", the miss
    // gives "0 1 1" and the right answer "0 2 1", with the time of the last call.
    f.db().UpdateLearningRecord(3, -1, false, true, "2024-03-04 10:01:00");
    f.db().UpdateLearningRecord(3, -1, true, false, "2024-03-04 10:02:00");
    EXPECT_EQ(record(f, 3), (std::vector<std::string>{"0 2 1 2024-03-04 10:02:00"}));
}

TEST_F(WordsTest, AMarkOnlyRecordHasTheNeverDateAndAMarkChangeKeepsTheAnswers) {
    f.db().InsertLearningRecord(4, 2, 0, 0, ObjectInSceenInfo::StartingDateTimeStr);
    EXPECT_EQ(record(f, 4), (std::vector<std::string>{"2 0 0 2000-01-01 00:00:00"}));
    // Only the mark moves from 2 to 3. Both flags are false and the time is nullopt, so the counts
    // and the date keep their values.
    f.db().UpdateLearningRecord(4, 3, false, false, std::nullopt);
    EXPECT_EQ(record(f, 4), (std::vector<std::string>{"3 0 0 2000-01-01 00:00:00"}));
}

TEST_F(WordsTest, NothingToChangeRunsNoStatementAndBadIdsAreIgnored) {
    learn(6, 1, 2, 3);
    const auto before = record(f, 6);
    f.db().UpdateLearningRecord(6, -1, false, false, std::nullopt);
    EXPECT_EQ(record(f, 6), before);
    // Ids of zero or below are dropped without an error. The count of 1 below is the record of
    // word 6 alone.
    f.db().InsertLearningRecord(0, 1, 0, 0, longAgo);
    f.db().InsertLearningRecord(-3, 1, 0, 0, longAgo);
    f.db().UpdateLearningRecord(0, 1, true, true, longAgo);
    EXPECT_EQ(scalar(f.userDb(), "SELECT count(*) FROM LearningRecord"), 1);
    EXPECT_FALSE(f.app.loggedError(""));
}

// ---- Statistics ----

TEST_F(WordsTest, StatisticsOfAnEmptyLearnerAreZero) {
    EXPECT_EQ(f.db().GetPassedCourseNum(), 0);
    EXPECT_EQ(f.db().GetStarNum(), 0);
    EXPECT_EQ(f.db().GetMyWordNum(), (std::array<int, 5>{}));
    EXPECT_EQ(f.db().GetCorrectNum(), 0);
    EXPECT_EQ(f.db().GetTotalAnswerNum(), 0);
}

TEST_F(WordsTest, StatisticsCountCoursesStarsMarksAndAnswers) {
    data_testing::exec(f.userDb(),
                       "INSERT INTO EnglishBookRecord VALUES (0, 3, '3,2,0,0');"
                       "INSERT INTO EnglishBookRecord VALUES (2, 2, '1,0');"
                       "INSERT INTO EnglishBookRecord VALUES (3, 1, '')");
    EXPECT_EQ(f.db().GetPassedCourseNum(), 3);
    EXPECT_EQ(f.db().GetStarNum(), 6);
    learn(1, 1, 4, 0);
    learn(2, 1, 0, 2);
    learn(3, 2, 1, 1);
    learn(4, 3, 0, 0);
    learn(5, 0, 2, 0);
    // By position: words 1 and 2 have mark 1, word 3 has mark 2, word 4 has mark 3, words 2 and 3
    // were missed at least once, and there are five records in all.
    EXPECT_EQ(f.db().GetMyWordNum(), (std::array<int, 5>{2, 1, 1, 2, 5}));
    EXPECT_EQ(f.db().GetCorrectNum(), 7);
    // Correct answers are 4 + 0 + 1 + 0 + 2 = 7, and the misses 2 + 1 = 3 bring the total to 10.
    EXPECT_EQ(f.db().GetTotalAnswerNum(), 10);
}

// ---- The record's helpers ----

TEST(Data_EnglishContent, ShortMeaningPicksOneTrimmedMeaning) {
    testing_support::HeadlessApp app;
    std::array<std::string, 11> texts{};
    texts[0] = "run";
    texts[3] = " 跑 ";
    const Data_EnglishContent single(1, texts);
    // The pick is random, so one call proves little. With a single meaning every draw has to give
    // it, without the spaces around it.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(single.ShortMC(), "跑");
    }
    // Comma and semicolon both separate meanings, and the space after the semicolon is trimmed
    // from the third.
    texts[3] = "跑,經營; 運轉";
    const Data_EnglishContent three(2, texts);
    std::map<std::string, int> seen;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++seen[three.ShortMC()];
    }
    // Checked before the lookups below, because operator[] on the map would add a missing meaning
    // and so raise the count.
    EXPECT_EQ(seen.size(), 3u);
    // The first meaning takes 70 % of the draws and the other two share the rest. With 20000 draws
    // the share of 0.70 has a standard deviation of about 0.003, so the tolerance of 0.02 is
    // hardly ever exceeded by chance.
    EXPECT_NEAR(seen["跑"] / double(draws), 0.70, 0.02);
    EXPECT_NEAR(seen["經營"] / double(draws), 0.15, 0.02);
    EXPECT_NEAR(seen["運轉"] / double(draws), 0.15, 0.02);
    EXPECT_EQ(three.MC(), "跑,經營; 運轉");
    EXPECT_EQ(three.KK(), "");
}

TEST(Data_EnglishContent, OnlyWordsOfTwoOrMoreCharactersAreSpelled) {
    std::array<std::string, 11> texts{};
    texts[0] = "a";
    EXPECT_FALSE(Data_EnglishContent(1, texts).CanSpelling());
    texts[0] = "an";
    EXPECT_TRUE(Data_EnglishContent(2, texts).CanSpelling());
    // One character but two bytes in UTF-8. Counting bytes would let it pass as a word of two
    // letters.
    texts[0] = "é";
    EXPECT_FALSE(Data_EnglishContent(3, texts).CanSpelling());
}

}  // namespace
