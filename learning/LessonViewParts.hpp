#pragma once
// Small steps that both halves of the lesson page's quiz view take on parts that the page's
// resource may leave out: a label's alpha, a button's colour state, a button enabled or not.

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "screens/Button1Script.hpp"

namespace lesson_view {

/// The answer texts' alpha in dark mode.
constexpr float DarkTextAlpha = 0.9f;

inline void setAlpha(const engine::Handle<engine::Label>& label, float alpha) {
    if (label) {
        label->setAlpha(alpha);
    }
}

inline void setColor(const engine::Handle<Button1Script>& button, int colour) {
    if (button) {
        button->SetColor(colour);
    }
}

inline void enableButton(const engine::Handle<engine::Button>& button,
                         const engine::Handle<Button1Script>& look, bool enabled) {
    if (button) {
        button->interactable = enabled;
    }
    if (look) {
        look->setEnabled(enabled);
    }
}

}  // namespace lesson_view
