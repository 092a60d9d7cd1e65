// The tug of war without its screen: the buttons a word gets, right and wrong letters, decoys,
// skips and the gap between words, the computer's pull to its 91st, the win, nothing after the
// end, and the close-button count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.hpp"
#include "rewards/TugOfWarRules.hpp"

namespace {

using Tap = TugOfWarRules::Tap;
using Verdict = TugOfWarRules::Verdict;

constexpr int kButtons = 9;

/// A game of these words, started, with the first word on the buttons.
TugOfWarRules playing(const std::vector<std::string>& words, unsigned long long seed = 7) {
    engine::Random::seed(seed);
    std::vector<std::string> clues;
    for (const auto& w : words) {
        clues.push_back("義" + w);
    }
    TugOfWarRules rules(clues, words, kButtons);
    rules.Start();
    rules.SetQuestion();
    return rules;
}

/// The button holding the letter wanted next, among the word's own middle buttons.
int buttonFor(const TugOfWarRules& rules) {
    return rules.whichChar();
}

TEST(TugOfWarRules, AWordGetsButtonsByItsLengthWithItsMiddleLettersInPlace) {
    const struct {
        std::string word;
        int inPlay;
    } cases[] = {{"cat", 3}, {"book", 5}, {"apple", 5}, {"school", 9}, {"basketball", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        TugOfWarRules rules = playing({c.word});
        const auto& setup = rules.current();
        EXPECT_EQ(setup.inPlay, c.inPlay);
        EXPECT_EQ(setup.clue, "[ 義" + c.word + " ]");
        ASSERT_EQ(setup.letters.size(), static_cast<size_t>(kButtons));
        const int n = static_cast<int>(c.word.size());
        std::vector<int> moved;
        for (const auto& [button, place] : setup.holderMoves) {
            moved.push_back(button);
            EXPECT_GE(place, 0);
            EXPECT_LT(place, kButtons);
        }
        std::vector<int> middle;
        for (int i = 1; i <= n - 2; ++i) {
            middle.push_back(i);
            EXPECT_EQ(setup.letters[static_cast<size_t>(i)], c.word[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(moved, middle);
        for (const char letter : setup.letters) {
            EXPECT_NE(TugOfWarRules::allchars.find(letter), std::string_view::npos);
        }
    }
}

TEST(TugOfWarRules, AThreeLetterWordEndsWithOneRightTapOfTwenty) {
    TugOfWarRules rules = playing({"cat", "dog"});
    const auto result = rules.TapLetter(1);
    EXPECT_EQ(result.tap, Tap::Finished);
    EXPECT_EQ(result.pull, TugOfWarRules::Distance_Big);
    EXPECT_EQ(result.slot, 1);
    EXPECT_EQ(rules.whichQuestion(), 1);
    EXPECT_TRUE(rules.betweenWords());
    EXPECT_EQ(rules.NextWord().word, "dog");
    EXPECT_FALSE(rules.betweenWords());
}

TEST(TugOfWarRules, AFiveLetterWordPullsTenTenAndTwenty) {
    TugOfWarRules rules = playing({"apple"});
    int total = 0;
    std::vector<Tap> taps;
    for (int i = 0; i < 3; ++i) {
        const auto result = rules.TapLetter(buttonFor(rules));
        taps.push_back(result.tap);
        total += result.pull;
        rules.PullForLearner(result.pull);
    }
    EXPECT_EQ(taps, (std::vector<Tap>{Tap::Right, Tap::Right, Tap::Finished}));
    EXPECT_EQ(total, 40);
    EXPECT_EQ(rules.offsetThirds(), -40 * TugOfWarRules::ThirdsPerUnit);
}

TEST(TugOfWarRules, WrongSpentAndHiddenButtonsChangeNothing) {
    TugOfWarRules table = playing({"table"});
    // Button 2 holds the second missing letter, not the first.
    EXPECT_EQ(table.TapLetter(2).tap, Tap::Ignored);
    // Buttons 5 to 8 are hidden for a five-letter word.
    EXPECT_EQ(table.TapLetter(5).tap, Tap::Ignored);
    EXPECT_EQ(table.TapLetter(-1).tap, Tap::Ignored);
    EXPECT_EQ(table.whichChar(), 1);
    EXPECT_EQ(table.offsetThirds(), 0);

    // "apple" wants a second p: the p of button 1 is spent, button 2's still counts.
    TugOfWarRules apple = playing({"apple"});
    EXPECT_EQ(apple.TapLetter(1).tap, Tap::Right);
    EXPECT_EQ(apple.TapLetter(1).tap, Tap::Ignored);
    EXPECT_EQ(apple.TapLetter(2).tap, Tap::Right);
    EXPECT_EQ(apple.whichChar(), 3);
}

TEST(TugOfWarRules, ADecoyShowingTheWantedLetterCountsAsRight) {
    // A seed whose decoy on button 0 shows the "a" that "cab" wants.
    unsigned long long seed = 1;
    for (; seed < 1000; ++seed) {
        TugOfWarRules probe = playing({"cab"}, seed);
        if (probe.current().letters[0] == 'a') {
            break;
        }
    }
    TugOfWarRules rules = playing({"cab"}, seed);
    ASSERT_EQ(rules.current().letters[0], 'a');
    EXPECT_EQ(rules.TapLetter(0).tap, Tap::Finished);
}

TEST(TugOfWarRules, SkipsGoRoundTheWordsButNotDuringTheGapOrBeforeTheStart) {
    TugOfWarRules rules = playing({"cat", "apple", "dog"});
    EXPECT_TRUE(rules.Skip());
    EXPECT_EQ(rules.SetQuestion().word, "apple");
    EXPECT_TRUE(rules.Skip());
    EXPECT_TRUE(rules.Skip());
    EXPECT_EQ(rules.SetQuestion().word, "cat");

    // The word is finished: until the next one is up a skip would pass over it too.
    rules.TapLetter(1);
    EXPECT_FALSE(rules.Skip());
    EXPECT_EQ(rules.whichQuestion(), 1);
    EXPECT_EQ(rules.TapLetter(1).tap, Tap::Ignored);
    rules.NextWord();
    EXPECT_TRUE(rules.Skip());

    TugOfWarRules before({"義"}, {"cat"}, kButtons);
    before.SetQuestion();
    EXPECT_FALSE(before.Skip());
    EXPECT_EQ(before.TapLetter(1).tap, Tap::Ignored);
}

TEST(TugOfWarRules, TheComputerWinsAtItsNinetyFirstPull) {
    TugOfWarRules rules = playing({"cat"});
    for (int pull = 1; pull <= 90; ++pull) {
        ASSERT_EQ(rules.ComputerStep(), Verdict::None) << "pull " << pull;
    }
    EXPECT_EQ(rules.distance_Current(), 300.0f);
    EXPECT_EQ(rules.ComputerStep(), Verdict::Lost);
    EXPECT_EQ(rules.phase(), TugOfWarRules::Phase::Lost);
}

TEST(TugOfWarRules, PullsPastThreeHundredDecideAndNothingCountsAfterTheEnd) {
    const struct {
        bool learner;
        Verdict verdict;
    } cases[] = {{true, Verdict::Won}, {false, Verdict::Lost}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.learner ? "learner" : "computer");
        TugOfWarRules rules = playing({"cat", "dog"});
        const auto pull = [&](int units) {
            return c.learner ? rules.PullForLearner(units) : rules.PullForComputer(units);
        };
        for (int i = 0; i < 15; ++i) {
            ASSERT_EQ(pull(TugOfWarRules::Distance_Big), Verdict::None);
        }
        EXPECT_EQ(pull(TugOfWarRules::Distance_Small), c.verdict);

        // A heart still in the air, the computer's timer, taps and skips: all too late.
        const int offset = rules.offsetThirds();
        EXPECT_EQ(rules.PullForLearner(TugOfWarRules::Distance_Big), Verdict::None);
        EXPECT_EQ(rules.PullForComputer(TugOfWarRules::Distance_Big), Verdict::None);
        EXPECT_EQ(rules.ComputerStep(), Verdict::None);
        EXPECT_EQ(rules.offsetThirds(), offset);
        EXPECT_EQ(rules.TapLetter(1).tap, Tap::Ignored);
        EXPECT_FALSE(rules.Skip());
    }
}

TEST(TugOfWarRules, TheCloseCountShowsThreeTwoOneAndStops) {
    TugOfWarRules rules = playing({"cat"});
    std::vector<int> shown{rules.time_showCloseButton()};
    std::vector<bool> goesOn;
    for (int i = 0; i < 3; ++i) {
        goesOn.push_back(rules.CloseCountStep());
        shown.push_back(rules.time_showCloseButton());
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 1}));
    EXPECT_EQ(goesOn, (std::vector<bool>{true, false, false}));
}

}  // namespace
