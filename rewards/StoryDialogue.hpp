#pragma once
// The story's dialogue without its screen: the lines and their speakers, the reveal of a line one
// character (code point) at a time, the taps that hurry, advance and end it, and the skip. Each
// line has a number of its own, so a timer started for an earlier line, or before a skip, finds
// it stale and changes nothing.

#include <string>
#include <vector>

class StoryDialogue {
public:
    static constexpr int Hero = 0;
    static constexpr int Guide = 1;
    static constexpr float timePerChar_constant = 0.06f;
    /// The pace of a line the learner hurried with a tap.
    static constexpr float HurriedTimePerChar = 0.01f;

    struct Line {
        std::string text;
        int speaker = Hero;
    };

    /// The story's dialogue, in order.
    static const std::vector<Line>& Script();

    /// What one reveal step did.
    struct Reveal {
        bool appended = false;   // one more character shows
        bool lineEnded = false;  // the line is all shown: its end timers start now (once a line)
    };

    /// What a tap on the dialogue did.
    enum class Tap {
        Ignored,   // the dialogue has ended
        Close,     // the last line was complete: the dialogue goes
        NextLine,  // the shown line was done: the next one (or the last one again) starts
        Hurry,     // the line is still revealing: the rest comes at the hurried pace
    };

    /// What a line's later timer shows.
    struct Signs {
        bool tapToContinue = false;
        bool tapToEnd = false;
    };

    explicit StoryDialogue(std::vector<Line> lines);

    /// Appends the next character of the line, or reports the line's end once.
    Reveal RevealNext();
    /// Whether a reveal step has anything to do.
    bool revealing() const;
    /// The text of the line shown so far.
    std::string Shown() const;

    /// The line's 0.25-s timer: the line is done and a tap advances. False when stale.
    bool DoneTimer(int line);
    /// The line's 0.35-s timer: the signs to show (the last line also becomes complete).
    Signs SignTimer(int line);

    Tap OnTap();
    /// The skip button: the dialogue ends at once.
    void Skip();

    /// The number of the line in view, which its timers carry.
    int lineNumber() const { return lineNumber_; }
    int which() const { return which_; }
    const Line& line() const { return lines_.at(static_cast<size_t>(which_)); }
    int totalTextNum() const { return static_cast<int>(chars_.size()); }
    int currentChar() const { return currentChar_; }
    float timePerChar() const { return timePerChar_; }
    bool isDone() const { return isDone_; }
    bool isAllComplete() const { return isAllComplete_; }
    bool ended() const { return ended_; }

private:
    void BeginLine();
    bool Stale(int line) const { return ended_ || line != lineNumber_; }

    std::vector<Line> lines_;
    std::u32string chars_;
    int which_ = 0;
    int lineNumber_ = 0;
    int currentChar_ = 0;
    float timePerChar_ = timePerChar_constant;
    bool endReported_ = false;
    bool isDone_ = false;
    bool isAllComplete_ = false;
    bool ended_ = false;
};
