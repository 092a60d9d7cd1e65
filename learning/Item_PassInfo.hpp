#pragma once
// One line of an information panel: it rises into place and fades in, after its own delay, each
// time it is shown.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

class Item_PassInfo : public engine::Component {
public:
    static constexpr float StartY = -100;
    static constexpr float RiseSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.1f;

    engine::Handle<engine::CanvasGroup> CG;
    /// The part that rises; it rests at local Y 0.
    engine::Handle<engine::Object> trans;
    float time_delay = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void StopMotions();
};
