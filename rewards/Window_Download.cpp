/*
 * Checks its parts in awake, hides the password message in start and binds the download button,
 * whose tap fades the message in when the field is empty or holds nothing that survives trimming.
 */
#include "rewards/Window_Download.hpp"

#include "data/TextTrim.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

void Window_Download::awake() {
    screen_parts::requireParts(*this, "Window_Download",
                               {{"DownloadButton", DownloadButton},
                                {"Input_Password", Input_Password},
                                {"noPasswordMessageCG", noPasswordMessageCG}});
}

void Window_Download::start() {
    noPasswordMessageCG->object().setActive(false);
    noPasswordMessageCG->alpha = 0;
    DownloadButton->onClick.add(this, [this] { Download(); });
}

void Window_Download::Download() {
    if (!trimmed(Input_Password->text()).empty()) {
        return;
    }
    engine::CanvasGroup* message = noPasswordMessageCG.get();
    message->object().setActive(true);
    // A fade still running from an earlier tap is ended first, so repeated taps do not leave two
    // fades driving the same alpha.
    engine::Tweens::kill(message);
    engine::UiTweens::fade(message, 1, MessageFadeSeconds);
}
