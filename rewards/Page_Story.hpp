#pragma once
// The story page: the picture story and the dialogue (StoryBoard and Talk_Script in its
// resource), its own music, and the way back to the hub.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Page_Story : public engine::Component {
public:
    static constexpr float MusicDelay = 0.5f;
    static constexpr float MusicOutSeconds = 1;

    std::vector<engine::Handle<engine::Button>> closeButtons;

protected:
    void awake() override;
    void start() override;
};
