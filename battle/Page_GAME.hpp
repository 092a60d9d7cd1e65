#pragma once
// The battle page's shell: it shows the battle world (in place of the backdrop under the pages)
// while the page is up, fits the world's camera and its panels to the window's orientation, logs
// the battle's start and leaves the page to go back to as "GAME". The battle itself is TheGame's.

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Page_GAME : public engine::Component {
public:
    /// Bound to nothing: the battle leaves through its own windows' buttons. May be empty.
    std::vector<engine::Handle<engine::Button>> closeButtons;

    /// The press under way lies on a locked area: the battle camera does not drag for it.
    void SetInputOnLockedArea();

protected:
    void start() override;
    void onDisable() override;

private:
    /// The camera's height and fixed zoom for the orientation; when the window has turned since,
    /// the camera's horizontal boundary and the page's two panels too, at once.
    void FitToWindow();

    std::optional<bool> cameraLandscape_;
};
