#pragma once
// One letter slot of a spelling question: the letter over its underline, in the normal,
// answered, empty or waiting look, sized to the letter it holds.

#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"

class Char_UpperQuestion : public engine::Component {
public:
    static constexpr float SlotHeight = 160;

    engine::Handle<engine::Image> lineImage;
    engine::Handle<engine::Label> CharText;
    std::string TheText;
    engine::Color NormalColor{};
    engine::Color AnsweredColor{};
    engine::Color WaitingColor{};
    engine::Handle<engine::Object> HandGO;
    engine::Handle<engine::RectTransform> myRect;

    /// A letter of the word that is not asked.
    void SetNormalText(std::string s);
    /// A gap filled: its letter in the answered colour, underlined.
    void SetAnsweredText();
    /// A gap not yet expected: empty, underlined.
    void SetUnAnsweredText();
    /// The gap expected now: empty, underlined, with the pointing hand.
    void SetWaitingText();

    /// The slot's width for a letter: narrow letters take less room, wide ones more.
    static float SlotWidth(std::string_view letter);

protected:
    void awake() override;
    void start() override;

private:
    void show(const std::string& text, engine::Color labelColour, engine::Color lineColour,
              bool underline, bool hand);
    void Fit();
};
