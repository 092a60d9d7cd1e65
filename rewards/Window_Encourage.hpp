#pragma once
// The rating prompt the course list shows once: a button to the app's store listing, and a close
// button that shows a little after the window.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

class Window_Encourage : public engine::Component {
public:
    static constexpr float CloseButtonDelaySeconds = 0.6f;
    static constexpr float CloseButtonFadeSeconds = 0.1f;

    engine::Handle<engine::Button> EncourageButton;
    /// The close button's alpha.
    engine::Handle<engine::CanvasGroup> closeButtonCG;

protected:
    void awake() override;
    void start() override;
};
