#pragma once
// The how-to-use page: its content is its resource. Its music starts shortly after it opens;
// closing it goes back to the hub as the music falls silent.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Page_HowToUse : public engine::Component {
public:
    static constexpr float MusicDelaySeconds = 0.5f;
    static constexpr const char* Music = "music_others";
    static constexpr float MusicOutSeconds = 1;

    std::vector<engine::Handle<engine::Button>> closeButtons;

protected:
    void awake() override;
    void start() override;
};
