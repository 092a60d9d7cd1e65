#pragma once
// The super power's ready halo: rings that pulse outwards from the button one after the other
// for as long as the halo is shown.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Image;
}  // namespace engine

class ui_outline_sp_effect : public engine::Component {
public:
    static constexpr float RestScale = 0.98f;
    static constexpr float WideScale = 1.8f;
    static constexpr double GrowSeconds = 0.9;
    static constexpr float StartAlpha = 0.8f;
    static constexpr double FadeDelay = 0.3;
    static constexpr double FadeSeconds = 0.5;
    /// The next ring follows this long after one starts.
    static constexpr double NextRingSeconds = 0.3;

    /// The rings and their images, paired by index.
    std::vector<engine::Handle<engine::Object>> trans;
    std::vector<engine::Handle<engine::Image>> images;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void stopAll();
    void pulse(size_t ring);
};
