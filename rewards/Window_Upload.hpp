#pragma once
// The backup upload window of the word collections: it shows its resource (what a backup keeps,
// and the uploads left) and does nothing of its own.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
}  // namespace engine

class Window_Upload : public engine::Component {
public:
    /// Uploads a learner may make.
    static inline int remain_count = 3;

    // Set by the resource: the information, success and failure views, and the buttons.
    engine::Handle<engine::Object> InfoGO;
    engine::Handle<engine::Object> SuccessGO;
    engine::Handle<engine::Object> FailGO;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Button> UploadButton;
    /// Stands in the upload button's place when it cannot be used.
    engine::Handle<engine::Object> UploadButton_Grey;
    engine::Handle<engine::Object> notifyTrans;
    /// Whether a tap on the dim background closes the window.
    bool can_BG_close = true;
};
