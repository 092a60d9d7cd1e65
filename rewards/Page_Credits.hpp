#pragma once
// The credits page: who made the game, and a button that writes to the support address. It keeps
// whatever music plays; closing it goes back to the hub.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Page_Credits : public engine::Component {
public:
    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::Button> EmailButton;

protected:
    void awake() override;
    void start() override;
};
