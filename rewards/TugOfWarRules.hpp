#pragma once
// The tug of war without its screen: the words and the letter buttons, the learner's taps and
// skips, the computer's steady pull, the rope's offset and the verdict, and the count shown
// before the win window's close button. The page turns what it decides into hearts, rope moves
// and windows.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TugOfWarRules {
public:
    /// The offset beyond which the game ends, on either side.
    static constexpr int distance_Win = 300;
    /// A right letter that is not the word's last missing one.
    static constexpr int Distance_Small = 10;
    static constexpr int Distance_Medium = 15;
    /// The last missing letter of a word, and a skip (to the other side).
    static constexpr int Distance_Big = 20;
    /// The offset is kept in thirds of a unit: the computer pulls a third of a small pull each
    /// second, and whole thirds never drift, so the game ends exactly at its 91st pull.
    static constexpr int ThirdsPerUnit = 3;
    static constexpr int ComputerPullThirds = Distance_Small;
    /// The count shown before the win window's close button appears.
    static constexpr int StartingCloseCount = 3;
    /// The letters of the decoy buttons.
    static constexpr std::string_view allchars = "abcdefghijklmnopqrstuvwxyz";

    enum class Phase { Ready, Playing, Won, Lost };

    /// What a rope move decided.
    enum class Verdict { None, Won, Lost };

    /// One word put on the buttons.
    struct Setup {
        std::string clue;  // "[ " + the word's clue + " ]"
        std::string word;
        /// The buttons in play, from button 0; the others are hidden.
        int inPlay = 0;
        /// The letter of every button, decoys included.
        std::vector<char> letters;
        /// Each (button, index among its holder's siblings), in the order to apply them.
        std::vector<std::pair<int, int>> holderMoves;
    };

    /// What a letter tap did.
    enum class Tap {
        Ignored,   // a wrong letter, a spent or hidden button, or no word in play
        Right,     // a small pull for the learner; the next letter is wanted
        Finished,  // the word's last missing letter: a big pull, and the gap before the next word
    };
    struct TapResult {
        Tap tap = Tap::Ignored;
        int pull = 0;  // units for the learner
        int slot = 0;  // the letter slot that now shows the letter
    };

    /// The words' clues and answers, same order and count; each answer has 3 letters or more
    /// and at most one more letter than there are buttons (button 0 is always a decoy).
    TugOfWarRules(std::vector<std::string> questions, std::vector<std::string> answers,
                  int buttonCount);

    /// The count-down has ended: the game plays.
    void Start();
    Phase phase() const { return phase_; }
    bool playing() const { return phase_ == Phase::Playing; }

    /// Puts the current word on the buttons, drawing the decoys and the holders' places.
    const Setup& SetQuestion();
    const Setup& current() const { return setup_; }
    int whichQuestion() const { return whichQuestion_; }
    int whichChar() const { return whichChar_; }
    /// Between a finished word and the next one; no letter or skip counts then.
    bool betweenWords() const { return betweenWords_; }

    TapResult TapLetter(int button);
    /// Whether the skip counts: then the computer gets a big pull and the next word is current.
    bool Skip();
    /// The gap after a finished word is over: the next word is put on the buttons.
    const Setup& NextWord();

    // Rope moves: each changes the offset and decides, while the game plays; after the end they
    // change nothing.
    Verdict PullForLearner(int units);
    Verdict PullForComputer(int units);
    /// The computer's pull of every second.
    Verdict ComputerStep();

    /// Positive towards the computer, negative towards the learner.
    int offsetThirds() const { return offsetThirds_; }
    float distance_Current() const {
        return static_cast<float>(offsetThirds_) / static_cast<float>(ThirdsPerUnit);
    }

    /// The close-button count shown now.
    int time_showCloseButton() const { return closeCount_; }
    /// Lowers the count by one; whether it goes on (it stops on reaching 1).
    bool CloseCountStep();

private:
    Verdict Move(int thirds);
    void AdvanceQuestion();
    const std::string& word() const;

    std::vector<std::string> questions_;
    std::vector<std::string> answers_;
    int buttonCount_;
    Phase phase_ = Phase::Ready;
    Setup setup_;
    std::vector<bool> spent_;
    int whichQuestion_ = 0;
    int whichChar_ = 1;
    bool betweenWords_ = false;
    int offsetThirds_ = 0;
    int closeCount_ = StartingCloseCount;
};
