/*
 * Keeps the whole game as plain state: SetQuestion fills setup_ for the current word, TapLetter
 * checks taps against it, and the pull methods and ComputerStep all go through Move to the one
 * rope offset. A tap or a skip does not move the rope itself; the caller passes the pull on. No
 * tap counts before the first SetQuestion, since inPlay is 0 until then, and after a finished word
 * NextWord has to run before taps count again.
 */
#include "rewards/TugOfWarRules.hpp"

#include "engine/Random.hpp"

namespace {

/// Buttons in play for a word of n letters.
int ButtonsFor(int n, int buttonCount) {
    // The last missing letter sits on button n - 2, which both fixed sizes hold: a word of 5 gets
    // 5 buttons and needs 1 to 3.
    if (n < 4) {
        return 3;
    }
    if (n < 6) {
        return 5;
    }
    return buttonCount;
}

}  // namespace

TugOfWarRules::TugOfWarRules(std::vector<std::string> questions, std::vector<std::string> answers,
                             int buttonCount)
    : questions_(std::move(questions)), answers_(std::move(answers)), buttonCount_(buttonCount) {}

void TugOfWarRules::Start() {
    if (phase_ == Phase::Ready) {
        phase_ = Phase::Playing;
    }
}

const std::string& TugOfWarRules::word() const {
    return answers_.at(static_cast<size_t>(whichQuestion_));
}

const TugOfWarRules::Setup& TugOfWarRules::SetQuestion() {
    const std::string& w = word();
    const int n = static_cast<int>(w.size());
    setup_ = Setup{};
    setup_.clue = "[ " + questions_.at(static_cast<size_t>(whichQuestion_)) + " ]";
    setup_.word = w;
    setup_.inPlay = ButtonsFor(n, buttonCount_);
    whichChar_ = 1;
    spent_.assign(static_cast<size_t>(buttonCount_), false);

    for (int i = 0; i < buttonCount_; ++i) {
        setup_.letters.push_back(allchars[static_cast<size_t>(
            engine::Random::range(0, static_cast<int>(allchars.size())))]);
    }
    for (int i = 0; i < setup_.inPlay && i < buttonCount_; ++i) {
        // The first and last letters are not asked for: "apple" puts p, p, l on buttons 1 to 3,
        // while 0 and 4 keep their decoys.
        if (i >= 1 && i <= n - 2) {
            setup_.letters[static_cast<size_t>(i)] = w[static_cast<size_t>(i)];
            setup_.holderMoves.emplace_back(i, engine::Random::range(0, buttonCount_));
        }
    }
    return setup_;
}

TugOfWarRules::TapResult TugOfWarRules::TapLetter(int button) {
    const std::string& w = setup_.word;
    const int n = static_cast<int>(w.size());
    // Letters are compared, not positions, so a decoy that happens to carry the wanted letter
    // counts too. The range tests must stay ahead of the indexing of spent_ and letters.
    if (!playing() || betweenWords_ || button < 0 || button >= setup_.inPlay ||
        button >= buttonCount_ || spent_[static_cast<size_t>(button)] || whichChar_ >= n ||
        setup_.letters[static_cast<size_t>(button)] != w[static_cast<size_t>(whichChar_)]) {
        return {};
    }
    spent_[static_cast<size_t>(button)] = true;
    TapResult result;
    result.slot = whichChar_;
    // The wanted indices run from 1 to n - 2, so "cat" is finished by its first right tap (3 == 1
    // + 2).
    if (n != whichChar_ + 2) {
        result.tap = Tap::Right;
        result.pull = Distance_Small;
        ++whichChar_;
        return result;
    }
    result.tap = Tap::Finished;
    result.pull = Distance_Big;
    // From here whichQuestion_ names the next word while setup_ still holds the finished one;
    // betweenWords_ blocks taps until NextWord brings them together.
    AdvanceQuestion();
    betweenWords_ = true;
    return result;
}

bool TugOfWarRules::Skip() {
    if (!playing() || betweenWords_) {
        return false;
    }
    AdvanceQuestion();
    return true;
}

const TugOfWarRules::Setup& TugOfWarRules::NextWord() {
    betweenWords_ = false;
    return SetQuestion();
}

void TugOfWarRules::AdvanceQuestion() {
    whichQuestion_ = (whichQuestion_ + 1) % static_cast<int>(answers_.size());
}

TugOfWarRules::Verdict TugOfWarRules::PullForLearner(int units) {
    return Move(-units * ThirdsPerUnit);
}

TugOfWarRules::Verdict TugOfWarRules::PullForComputer(int units) {
    return Move(units * ThirdsPerUnit);
}

TugOfWarRules::Verdict TugOfWarRules::ComputerStep() {
    return Move(ComputerPullThirds);
}

TugOfWarRules::Verdict TugOfWarRules::Move(int thirds) {
    if (!playing()) {
        return Verdict::None;
    }
    offsetThirds_ += thirds;
    constexpr int limit = distance_Win * ThirdsPerUnit;
    // Reaching the limit of 900 thirds is not enough: 30 small pulls of 30 thirds leave the
    // learner at -900 and playing, and the 31st wins.
    if (offsetThirds_ > limit) {
        phase_ = Phase::Lost;
        return Verdict::Lost;
    }
    if (offsetThirds_ < -limit) {
        phase_ = Phase::Won;
        return Verdict::Won;
    }
    return Verdict::None;
}

bool TugOfWarRules::CloseCountStep() {
    if (closeCount_ > 1) {
        --closeCount_;
    }
    return closeCount_ > 1;
}
