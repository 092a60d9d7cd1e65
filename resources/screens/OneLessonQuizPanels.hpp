#pragma once
// Builders of the lesson page's pieces: its pressable buttons in the hub's look, and the quiz
// board with its question panels, answer buttons, letter slots, letter buttons and covers.

#include <string>

#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
}  // namespace engine
class Page_OneLesson;

namespace lesson_build {

/// Letter slots of a spelling question: room for the longest phrase of the content (21
/// characters) and a little more.
constexpr int LetterSlots = 24;

/// A flat button with a press feedback and a label, centred at `at` from the anchor.
engine::Button* flatButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Color colour, engine::Vec2 anchor, engine::Vec2 size,
                           engine::Vec2 at, float fontSize);

/// The quiz board: fills the quiz panel and carries every quiz element of the page.
void buildQuizBoard(engine::Object* quizPanel, Page_OneLesson* page);

}  // namespace lesson_build
