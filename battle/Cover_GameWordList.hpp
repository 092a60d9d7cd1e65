#pragma once
// The fading cover that holds the battle menu's word list: it fades in each time it is shown,
// and its own close buttons fade it out and hide it.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

class Cover_GameWordList : public engine::Component {
public:
    static constexpr float FadeInDelay = 0.2f;
    static constexpr float FadeSeconds = 0.25f;

    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::CanvasGroup> CG;

    void Close();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};
