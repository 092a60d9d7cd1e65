/*
 * Each enable fades the window in from fully transparent, and CloseWindow() fades it out and acts
 * only once that fade is complete. closing_ covers the time from the close call to the next
 * enable.
 */
#include "screens/CoverScript.hpp"

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {
constexpr double kOpenFadeSeconds = 0.2;
constexpr double kCloseFadeSeconds = 0.125;
}  // namespace

void CoverScript::awake() {
    if (!screen_parts::requireParts(*this, "CoverScript", {{"CG", CG}})) {
        return;
    }
    CG->alpha = 0;
    for (auto& button : closeWindowButtons) {
        if (button) {
            button->onClick.add(this, [this] { CloseWindow(); });
        }
    }
}

void CoverScript::onEnable() {
    // A window that was only hidden comes back through here and must be closable again.
    closing_ = false;
    // A fade left from before would work against the new one.
    Tweens::kill(CG.get());
    CG->alpha = 0;
    UiTweens::fade(CG.get(), 1, kOpenFadeSeconds);
}

void CoverScript::CloseWindow() {
    if (!CG || closing_) {
        return;
    }
    // Set before the fade starts, so a second tap within its 0.125 seconds does nothing.
    closing_ = true;
    UiTweens::fade(CG.get(), 0, kCloseFadeSeconds)->onComplete(this, [this] {
        if (!isDestroy) {
            object().setActive(false);
            return;
        }
        Tweens::kill(CG.get());
        UIController::CloseAllWindow();
    });
}

void CoverScript::onDestroy() {
    if (CG) {
        Tweens::kill(CG.get());
    }
}
