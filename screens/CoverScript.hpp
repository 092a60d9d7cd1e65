#pragma once
// A pop-up window that fades in and out as a whole. Closing hides it or releases every window
// opened by key.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"

class CoverScript : public engine::Component {
public:
    std::vector<engine::Handle<engine::Button>> closeWindowButtons;
    engine::Handle<engine::CanvasGroup> CG;
    /// Closing releases the windows opened by key rather than hiding this one.
    bool isDestroy = true;

    /// Fades out, then hides or releases. A cover already closing ignores the call.
    void CloseWindow();

    bool isClosing() const { return closing_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    bool closing_ = false;
};
