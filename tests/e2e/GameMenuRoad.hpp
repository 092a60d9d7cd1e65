#pragma once
// The learner's road from the hub to the battle menu, shared by the headless run and the window
// pictures.

#include "battle/Page_GameMenu.hpp"
#include "tests/e2e/LessonDriver.hpp"

namespace e2e_testing {

/// Before the hub: the first book's first two courses passed, which opens the hub's battle
/// view; with words, the learner has also answered words.
void passTwoCourses(LessonDriver& learner, bool withWords);

/// From the hub's main view: the battle view, then its button to the first island's menu, once
/// the menu has settled on its step.
Page_GameMenu* openGameMenu(LessonDriver& learner);

/// The menu's step-2 button, and the white flash over.
void openStep2(LessonDriver& learner, Page_GameMenu& menu);

}  // namespace e2e_testing
