#pragma once
// A pop-up window drawn as a bottom sheet that slides up over a dimmed background. Closing hides
// the window, destroys it, or releases every window opened by key.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

class HalfWindowScript : public engine::Component {
public:
    /// Where the sheet waits below the screen before it slides in.
    static constexpr float HiddenSheetY = -2500;

    std::vector<engine::Handle<engine::Button>> closeWindowButtons;
    engine::Handle<engine::Image> backgroundImage;   // dims what lies behind the sheet
    engine::Handle<engine::Object> HalfWindowTrans;  // the sheet
    engine::Handle<engine::CanvasGroup> CG;          // the whole window's alpha
    /// Closing destroys or releases rather than hides.
    bool isDestroy = true;
    /// Showing slides the sheet in.
    bool isStartAnimation = true;
    /// Part of a page rather than opened by key: closing destroys just this window.
    bool isPageWindow = false;
    /// Lowers the music while the window is open.
    bool isChangeSound = false;

    /// Fades the window out, then hides, destroys or releases it. A window already closing
    /// ignores the call, so a second tap on its close button does nothing.
    void CloseWindow();

    bool isClosing() const { return closing_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void stopMotions();

    bool valid_ = false;
    bool closing_ = false;
};
