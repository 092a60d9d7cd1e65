// The battle's plain rules: the question order over rounds and the answers' places and texts,
// the energy bar with its carried-over fill and the answer cover's looks, and the hero presses
// with a battle card.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/BattleQuiz.hpp"
#include "battle/EnergyBar.hpp"
#include "battle/HeroPress.hpp"
#include "engine/Random.hpp"

namespace {

using Cover = EnergyBar::Cover;
using Look = EnergyBar::CellLook;

// The id is built into the spelling and the meaning, so a test can work out the expected text from
// the id alone: id 3 gives "word3" and "義3". The same wrong list goes into two columns, and by
// default holds three texts, more than the two a question shows.
WordRef makeWord(int id, const std::string& wrong = "錯1,錯2,錯3") {
    const std::string word = "word" + std::to_string(id);
    return std::make_shared<Data_EnglishContent>(
        id, std::array<std::string, Data_EnglishContent::ColumnCount - 1>{
                word, "", "n.", "義" + std::to_string(id), "", "", "", "", wrong, wrong,
                "clip_" + word});
}

WordList makeWords(int n) {
    WordList words;
    // Ids start at 1, so the word at index 2 has id 3; the order test below relies on this offset.
    for (int i = 1; i <= n; ++i) {
        words.push_back(makeWord(i));
    }
    return words;
}

TEST(BattleQuiz, AsksEveryWordOnceARoundAndNeverRepeatsTheWordThatEndedARound) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        BattleQuiz quiz(makeWords(5));
        std::vector<int> asked;
        for (int i = 0; i < 15; ++i) {
            asked.push_back(quiz.SetQuestionAnswers().word->id);
        }
        for (int round = 0; round < 3; ++round) {
            // Each slice of five answers is one round, so round 1 covers positions 5 to 9. Five
            // distinct ids among five questions mean that each word came exactly once.
            const std::set<int> ids(asked.begin() + 5 * round, asked.begin() + 5 * round + 5);
            EXPECT_EQ(ids.size(), 5u) << "seed " << seed << " round " << round;
        }
        // Position 4 ends the first round and position 5 opens the second. The sets above look
        // inside one round only, so a repeat across the border needs its own check.
        EXPECT_NE(asked[5], asked[4]) << "seed " << seed;
        EXPECT_NE(asked[10], asked[9]) << "seed " << seed;
    }
}

TEST(BattleQuiz, TheFirstRoundFollowsTheShuffledOrderAndThePositionWraps) {
    engine::Random::seed(3);
    BattleQuiz quiz(makeWords(4));
    // The order is copied before the first question, so the comparison does not depend on what the
    // quiz does to its own list while asking.
    const auto order = quiz.question_ids();
    ASSERT_EQ(order.size(), 4u);
    // This form of is_permutation reads as many elements from the second range as the first one
    // has, which is why the size is asserted before it.
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector{0, 1, 2, 3}.begin()));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quiz.SetQuestionAnswers().word->id, order[static_cast<size_t>(i)] + 1);
        EXPECT_EQ(quiz.lastQuestionID(), order[static_cast<size_t>(i)] + 1);
    }
    // The position is back at 0 right after the fourth question, without waiting for a fifth call.
    EXPECT_EQ(quiz.currentQuestion(), 0);
}

TEST(BattleQuiz, TheDrawPlacesTheRightAnswerInItsSlotAndTheWrongOnesInOrder) {
    // Indexed by the drawn slot: the first number is the right answer's place, and the two wrong
    // ones take the remaining places in rising order. Slot 1 gives 1, 0, 2.
    const std::array<std::array<int, 3>, 3> expected{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}};
    std::set<int> draws;
    engine::Random::seed(11);
    BattleQuiz quiz(makeWords(3));
    for (int i = 0; i < 60; ++i) {
        const auto& q = quiz.SetQuestionAnswers();
        // These range checks must stop the test on failure, because the slot indexes the table
        // below.
        ASSERT_GE(q.slot, 0);
        ASSERT_LE(q.slot, 2);
        draws.insert(q.slot);
        EXPECT_EQ(q.slots, expected[static_cast<size_t>(q.slot)]);
        EXPECT_EQ(q.correctText, "義" + std::to_string(q.word->id));
        // Equal texts would collapse in the set, so a size of 2 also proves that the two wrong
        // answers differ.
        const std::set<std::string> wrong(q.wrongTexts.begin(), q.wrongTexts.end());
        EXPECT_EQ(wrong.size(), 2u);
        for (const auto& w : wrong) {
            EXPECT_TRUE(w == "錯1" || w == "錯2" || w == "錯3") << w;
        }
    }
    EXPECT_EQ(draws.size(), 3u);
}

TEST(BattleQuiz, AWordShortOfWrongMeaningsBorrowsOtherWordsMeanings) {
    struct Case {
        std::string wrong;
        size_t own;
    };
    // Blank entries do not count as meanings: the last list splits into a blank, "錯1" and an empty
    // end, leaving one of its own.
    for (const Case& c : {Case{"", 0}, Case{"錯1", 1}, Case{" , 錯1 ,", 1}}) {
        engine::Random::seed(5);
        // Words 2 and 3 can lend "義2" and "義3", just enough for both places when word 1 has no
        // wrong meaning. Their own wrong lists also contain "錯1", so a count of 0 below shows that
        // it was not taken from there.
        WordList words{makeWord(1, c.wrong), makeWord(2), makeWord(3)};
        BattleQuiz quiz(words);
        // Three questions make one full round, so word 1 comes up once whatever the shuffle.
        for (int i = 0; i < 3; ++i) {
            const auto& q = quiz.SetQuestionAnswers();
            if (q.word->id != 1) {
                continue;
            }
            const std::set<std::string> wrong(q.wrongTexts.begin(), q.wrongTexts.end());
            EXPECT_EQ(wrong.size(), 2u) << "'" << c.wrong << "'";
            EXPECT_EQ(wrong.count("錯1"), c.own) << "'" << c.wrong << "'";
            for (const auto& w : wrong) {
                EXPECT_FALSE(w.empty());
                EXPECT_NE(w, q.correctText);
            }
        }
    }
}

TEST(BattleQuiz, NoWordsAsksNothing) {
    BattleQuiz quiz({});
    EXPECT_TRUE(quiz.empty());
    EXPECT_EQ(quiz.SetQuestionAnswers().word, nullptr);
    // 0 cannot be mistaken for a word from makeWords, whose ids start at 1.
    EXPECT_EQ(quiz.lastQuestionID(), 0);
}

TEST(EnergyBar, TheFillCarriesOverWhenCellsAreWonOrSpent) {
    // One change of energy: the bar has full cells out of cells, the next one is filled to the
    // fraction reached, then change is applied. The filling cell's index equals the number of full
    // cells afterwards, or is -1 on a full bar. The seconds are (1 - reached) * 10, so 0.3 leaves
    // 7, and 0.5 leaves 5 even where the fill stops.
    struct Case {
        const char* name;
        int cells, full;
        float reached;
        int change;
        int fullAfter;
        int fillingCell;
        float startFill;
        float seconds;
        Cover cover;
    };
    // Energy time 10 s throughout.
    const Case cases[] = {
        {"right answer fills the last cell: the fill stops", 4, 3, 0.5f, +1, 4, -1, 0, 5,
         Cover::EnergyFull},
        {"right answer, the next cell goes on from 30 %", 4, 2, 0.3f, +1, 3, 3, 0.3f, 7,
         Cover::Hidden},
        {"hero of cost 2 from a full bar: the third from empty", 4, 4, 0, -2, 2, 2, 0, 10,
         Cover::Hidden},
        {"hero of cost 2, the lower cell goes on from 40 %", 5, 4, 0.4f, -2, 2, 2, 0.4f, 6,
         Cover::Hidden},
        {"gain on a full bar adds nothing", 3, 3, 0, +1, 3, -1, 0, 10, Cover::EnergyFull},
        {"spend more than there is: empty", 3, 1, 0.2f, -3, 0, 0, 0.2f, 8, Cover::Hidden},
    };
    for (const Case& c : cases) {
        EnergyBar bar(c.cells, 10);
        bar.SetEnergy(false, 0);
        // Each completed fill adds one full cell, which brings the bar to the row's starting
        // state; the assert below stops the test if it did not get there.
        for (int i = 0; i < c.full; ++i) {
            bar.CellFilled();
        }
        ASSERT_EQ(bar.energy_current(), c.full) << c.name;
        const auto refill = bar.handleEnergy(c.change, c.reached);
        EXPECT_EQ(bar.energy_current(), c.fullAfter) << c.name;
        EXPECT_EQ(refill.fillingCell, c.fillingCell) << c.name;
        EXPECT_FLOAT_EQ(refill.startFill, c.startFill) << c.name;
        EXPECT_FLOAT_EQ(refill.seconds, c.seconds) << c.name;
        EXPECT_EQ(bar.cover(), c.cover) << c.name;
    }
}

TEST(EnergyBar, ACompletedFillStartsTheNextCellFromEmptyAndTheCellsShowIt) {
    EnergyBar bar(4, 12);
    EXPECT_EQ(bar.cover(), Cover::Closed);
    auto refill = bar.SetEnergy(false, 0);
    EXPECT_EQ(bar.cover(), Cover::Hidden);
    EXPECT_EQ(refill.fillingCell, 0);
    EXPECT_FLOAT_EQ(refill.seconds, 12);
    // Dereferencing is fine here because a bar that is not yet full returns a refill.
    refill = *bar.CellFilled();
    EXPECT_EQ(refill.fillingCell, 1);
    EXPECT_FLOAT_EQ(refill.startFill, 0);
    EXPECT_FLOAT_EQ(refill.seconds, 12);
    EXPECT_EQ(bar.look(0), Look::Done);
    EXPECT_EQ(bar.look(1), Look::Current);
    EXPECT_EQ(bar.look(3), Look::Rest);
    // With the call above these make four fills for four cells, so refill holds the result of the
    // one that completed the bar.
    for (int i = 0; i < 3; ++i) {
        refill = *bar.CellFilled();
    }
    EXPECT_TRUE(bar.isFull());
    EXPECT_EQ(refill.fillingCell, -1);
    EXPECT_FLOAT_EQ(refill.seconds, 12) << "the timer runs once more";
    EXPECT_EQ(bar.cover(), Cover::EnergyFull);
    EXPECT_FALSE(bar.CellFilled().has_value()) << "and then does nothing";
    EXPECT_EQ(bar.energy_current(), 4);
}

TEST(EnergyBar, TheCoverFollowsTheAnswersAndTheLocks) {
    EnergyBar bar(3, 10);
    bar.SetEnergy(false, 0);
    bar.CellFilled();  // 1 full

    // A right answer: the right-answer look, and a second answer is taken by the cover.
    ASSERT_TRUE(bar.CorrectDo());
    EXPECT_EQ(bar.cover(), Cover::RightLook);
    bar.handleEnergy(+1, 0);
    EXPECT_EQ(bar.cover(), Cover::RightLook) << "energy changes leave a locked cover alone";
    EXPECT_FALSE(bar.CorrectDo());
    EXPECT_FALSE(bar.WrongDo());
    EXPECT_EQ(bar.CorrectWaitEnded(), Cover::Hidden);
    // One cell was full and handleEnergy added one. CorrectDo itself adds no energy, and neither
    // do the two refused answers.
    EXPECT_EQ(bar.energy_current(), 2);

    // A wrong answer: the lock lasts until the learn button, whatever the cells do.
    ASSERT_TRUE(bar.WrongDo());
    EXPECT_EQ(bar.cover(), Cover::WrongLook);
    // This fills the third of three cells while the lock is on, so the cover has to catch up with
    // the bar when the learn button releases it.
    bar.CellFilled();
    EXPECT_TRUE(bar.isFull());
    EXPECT_EQ(bar.cover(), Cover::WrongLook);
    EXPECT_TRUE(bar.LearnButtonDo());
    EXPECT_EQ(bar.cover(), Cover::EnergyFull) << "the bar filled during the lock";
    EXPECT_FALSE(bar.LearnButtonDo());
    EXPECT_FALSE(bar.CorrectDo()) << "the energy-full cover takes the answers";

    // Sending a hero opens the quiz again.
    bar.handleEnergy(-1, 0);
    EXPECT_EQ(bar.cover(), Cover::Hidden);
}

TEST(EnergyBar, TheRightAnswerThatFillsTheLastCellTurnsIntoTheFullCoverAfterItsWait) {
    EnergyBar bar(2, 10);
    bar.SetEnergy(false, 0);
    bar.CellFilled();
    ASSERT_TRUE(bar.CorrectDo());
    bar.handleEnergy(+1, 0.5f);
    EXPECT_EQ(bar.cover(), Cover::RightLook);
    // During the wait the right-answer look hides that both cells are full; the end of the wait
    // picks the cover from the bar's state.
    EXPECT_EQ(bar.CorrectWaitEnded(), Cover::EnergyFull);
    EXPECT_FALSE(bar.isCorrectLock());
}

TEST(HeroPress, TheCardPatternOfThreePressesMovesWithRefusedPresses) {
    // Level 2: the presses 0, 1 get the card, 2 not, 3 and 4 do.
    const bool level2[] = {true, true, false, true, true, false};
    for (int i = 0; i < 6; ++i) {
        const auto press = HeroPress::Decide(i, true, true, 2);
        EXPECT_TRUE(press.accepted);
        EXPECT_EQ(press.getsCard, level2[i]) << "press " << i;
        // marksShown tells whether the next press would get the card, so press 1 gets it but shows
        // no marks. After the table's last entry the index wraps to 0, which holds for press 6
        // because the pattern repeats every three presses.
        EXPECT_EQ(press.marksShown, level2[(i + 1) % 6]) << "press " << i;
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(HeroPress::Decide(i, true, true, 1).getsCard, i % 3 == 0) << "level 1, " << i;
        EXPECT_TRUE(HeroPress::Decide(i, true, true, 3).getsCard) << "level 3, " << i;
        EXPECT_FALSE(HeroPress::Decide(i, true, true, 0).getsCard) << "no card, " << i;
    }
    // A refused press changes nothing but the count the caller keeps.
    for (const auto& [ready, energy] : {std::pair{false, true}, {true, false}, {false, false}}) {
        // Count 0 at level 3 would get the card if accepted, so a missing card here can only come
        // from the refusal.
        const auto press = HeroPress::Decide(0, ready, energy, 3);
        EXPECT_FALSE(press.accepted);
        EXPECT_FALSE(press.getsCard);
    }
}

}  // namespace
