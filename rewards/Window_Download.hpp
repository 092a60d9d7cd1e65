#pragma once
// The backup download window of the word collections: the learner types the password of a
// backup; a download asked for without one shows a message asking for it.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
}  // namespace engine

class Window_Download : public engine::Component {
public:
    static constexpr float MessageFadeSeconds = 0.3f;

    // Set by the resource: the information, success and failure views, and the buttons.
    engine::Handle<engine::Object> InfoGO;
    engine::Handle<engine::Object> SuccessGO;
    engine::Handle<engine::Object> FailGO;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Button> DownloadButton;
    /// Has no effect.
    engine::Handle<engine::Button> ReloadButton;
    engine::Handle<engine::Object> notifyTrans;
    /// Whether a tap on the dim background closes the window.
    bool can_BG_close = true;
    engine::Handle<engine::InputField> Input_Password;
    /// The message asking for the password, by its alpha.
    engine::Handle<engine::CanvasGroup> noPasswordMessageCG;

protected:
    void awake() override;
    void start() override;

private:
    void Download();
};
