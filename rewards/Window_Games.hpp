#pragma once
// The hub's games window: one button per mini game, which opens the game's page.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Window_Games : public engine::Component {
public:
    engine::Handle<engine::Button> Button_Tugofwar;

protected:
    void awake() override;
    void start() override;
};
