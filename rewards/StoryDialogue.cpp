/*
 * Keeps the state of the dialogue while the caller owns the clock. The caller steps RevealNext at
 * the pace of timePerChar, and once a step reports lineEnded it runs the two end timers with that
 * line's number. DoneTimer lets a tap advance, SignTimer marks the last line complete, and OnTap
 * reads those flags to choose what happens.
 */
#include "rewards/StoryDialogue.hpp"

#include <utility>

#include "engine/text/Utf8.hpp"

const std::vector<StoryDialogue::Line>& StoryDialogue::Script() {
    static const std::vector<Line> lines = {
        {"疑！這裡是哪裡！？", Hero},
        {"我記得才下載一個學單字的App，怎麼跑到這裡了？", Hero},
        {"我要把App刪掉了...", Hero},
        {"勇者！請等一下！我們需要你！", Guide},
        {"怎麼了嗎？我還不知道發生什麼事了呢！", Hero},
        {"這是一個管理人類學習神界。曾經，來自異世界的魔物發起好幾場戰爭，想破壞這個美好的世界...",
         Guide},
        {"這些魔物，會散發不同的異物質，干擾人類學習....", Guide},
        {"難道我單字背不起來，是那些魔物害的？", Hero},
        {"......單字學不好，原因很多，我們日後有機會再說明。", Guide},
        {"大約一百年前，所有的魔物都被我們收服了。但最近，有好幾隻魔物突破封印逃走了！", Guide},
        {"現在，我們需要你的幫助，把魔物降伏，重新封印，否則後果將不堪設想！", Guide},
        {"我接受任務！", Hero},
    };
    return lines;
}

StoryDialogue::StoryDialogue(std::vector<Line> lines) : lines_(std::move(lines)) {
    if (lines_.empty()) {
        ended_ = true;
        return;
    }
    BeginLine();
}

void StoryDialogue::BeginLine() {
    // Splitting into code points keeps a multi-byte character whole, so three UTF-8 bytes of one
    // Chinese character take a single step.
    chars_ = engine::decodeUtf8(line().text);
    currentChar_ = 0;
    timePerChar_ = timePerChar_constant;
    endReported_ = false;
    isDone_ = false;
    ++lineNumber_;
}

bool StoryDialogue::revealing() const {
    return !ended_ && !endReported_;
}

StoryDialogue::Reveal StoryDialogue::RevealNext() {
    Reveal step;
    if (!revealing()) {
        return step;
    }
    if (currentChar_ < totalTextNum()) {
        ++currentChar_;
        step.appended = true;
    }
    // Tested after the increment, so the third step of a three-character line both appends and
    // ends it, and an empty line ends on its first step.
    if (currentChar_ == totalTextNum()) {
        endReported_ = true;
        step.lineEnded = true;
    }
    return step;
}

std::string StoryDialogue::Shown() const {
    std::string text;
    for (int i = 0; i < currentChar_; ++i) {
        engine::appendUtf8(text, chars_[static_cast<size_t>(i)]);
    }
    return text;
}

bool StoryDialogue::DoneTimer(int line) {
    if (Stale(line)) {
        return false;
    }
    isDone_ = true;
    return true;
}

StoryDialogue::Signs StoryDialogue::SignTimer(int line) {
    Signs signs;
    if (Stale(line)) {
        return signs;
    }
    signs.tapToContinue = true;
    if (which_ + 1 == static_cast<int>(lines_.size())) {
        signs.tapToEnd = true;
        isAllComplete_ = true;
    }
    return signs;
}

StoryDialogue::Tap StoryDialogue::OnTap() {
    if (ended_) {
        return Tap::Ignored;
    }
    if (isAllComplete_) {
        ended_ = true;
        return Tap::Close;
    }
    if (isDone_) {
        // On the last line, a tap after DoneTimer but before SignTimer leaves which_ alone, so
        // that line plays again under a new number.
        if (which_ + 1 < static_cast<int>(lines_.size())) {
            ++which_;
        }
        BeginLine();
        return Tap::NextLine;
    }
    // Lasts for this line only, since BeginLine restores the normal pace.
    timePerChar_ = HurriedTimePerChar;
    return Tap::Hurry;
}

void StoryDialogue::Skip() {
    ended_ = true;
}
