/*
 * Shows one letter in one of four looks, all set through show, which ends by refitting the slot.
 * TheText keeps the letter even when the label is blank: SetNormalText stores it, SetAnsweredText
 * displays it and Fit measures it. It must therefore hold the right letter before any of the other
 * looks is chosen.
 */
#include "learning/Char_UpperQuestion.hpp"

#include <utility>
#include "screens/RequiredParts.hpp"

namespace {

constexpr float NarrowMScale = 0.9f;

void setActive(const engine::Handle<engine::Object>& o, bool active) {
    if (o) {
        o->setActive(active);
    }
}

}  // namespace

void Char_UpperQuestion::awake() {
    screen_parts::requireParts(
        *this, "Char_UpperQuestion",
        {{"lineImage", lineImage}, {"CharText", CharText}, {"HandGO", HandGO}, {"myRect", myRect}});
}

// Widths are matched against the whole string and case matters: "l" gives 35 but "L" gives the
// default 55, as does an empty string.
float Char_UpperQuestion::SlotWidth(std::string_view letter) {
    if (letter == "r") {
        return 45;
    }
    if (letter == "t" || letter == "f") {
        return 42;
    }
    if (letter == "l" || letter == "i") {
        return 35;
    }
    if (letter == "a") {
        return 58;
    }
    if (letter == "m" || letter == "M" || letter == "w" || letter == "W") {
        return 80;
    }
    return 55;
}

void Char_UpperQuestion::start() {
    setActive(HandGO, false);
}

void Char_UpperQuestion::SetNormalText(std::string s) {
    TheText = std::move(s);
    show(TheText, NormalColor, NormalColor, false, false);
}

void Char_UpperQuestion::SetAnsweredText() {
    show(TheText, AnsweredColor, AnsweredColor, true, false);
}

// Only the label is blanked; TheText stays, so SetAnsweredText can reveal the letter later.
void Char_UpperQuestion::SetUnAnsweredText() {
    show("", AnsweredColor, AnsweredColor, true, false);
}

void Char_UpperQuestion::SetWaitingText() {
    show("", AnsweredColor, WaitingColor, true, true);
}

void Char_UpperQuestion::show(const std::string& text, engine::Color labelColour,
                              engine::Color lineColour, bool underline, bool hand) {
    if (CharText) {
        CharText->setText(text);
        CharText->setColor(labelColour);
    }
    if (lineImage) {
        lineImage->setColor(lineColour);
        lineImage->object().setActive(underline);
    }
    setActive(HandGO, hand);
    Fit();
}

void Char_UpperQuestion::Fit() {
    // The width follows the slot's letter even while the gap shows nothing, so the word keeps
    // its shape whatever is filled in.
    if (CharText) {
        // Only the lowercase "m" is squeezed, to nine tenths of its width; the other letters are
        // put back to full scale.
        const float sx = TheText == "m" ? NarrowMScale : 1.0f;
        CharText->object().setLocalScale({sx, 1, 1});
    }
    if (myRect) {
        myRect->setSize({SlotWidth(TheText), SlotHeight});
    }
}
