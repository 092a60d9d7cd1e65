#pragma once
// Builders of the lesson page's quiz board with its question panels, answer buttons, letter slots,
// letter buttons and covers.

#include "engine/Object.hpp"

class Page_OneLesson;

namespace lesson_build {

/// Letter slots of a spelling question: room for the longest phrase of the content (21
/// characters) and a little more.
constexpr int LetterSlots = 24;

/// The quiz board: fills the quiz panel and carries every quiz element of the page.
void buildQuizBoard(engine::Object* quizPanel, Page_OneLesson* page);

}  // namespace lesson_build
