/*
 * Binds the rating button to the store listing and starts the close button's delayed fade, which
 * waits 0.6 s and lasts 0.1 s, so the button is fully visible after about 0.7 s.
 */
#include "rewards/Window_Encourage.hpp"

#include "data/ServerSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

void Window_Encourage::awake() {
    screen_parts::requireParts(
        *this, "Window_Encourage",
        {{"EncourageButton", EncourageButton}, {"closeButtonCG", closeButtonCG}});
}

void Window_Encourage::start() {
    EncourageButton->onClick.add(this, [] { ServerSettings::OpenStoreListing(); });
    engine::UiTweens::fade(closeButtonCG.get(), 1, CloseButtonFadeSeconds)
        ->setDelay(CloseButtonDelaySeconds);
}
