#pragma once
// The store page: its offers are its resource, with a button that writes to the support address.
// Its music starts shortly after it opens; closing it goes back to the page that opened it.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine

class Page_Store : public engine::Component {
public:
    static constexpr float MusicDelaySeconds = 0.5f;
    static constexpr const char* Music = "music_store";
    static constexpr float MusicOutSeconds = 1;

    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::Button> EmailButton;

    /// The page a close goes back to: UIController::prevPage, or the hub when that names no page,
    /// so that the learner is never left on the store without a way out.
    static std::string ReturnPage();

protected:
    void awake() override;
    void start() override;
};
