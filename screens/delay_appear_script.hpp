#pragma once
// Fades a group in a while after it is enabled.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/CanvasGroup.hpp"

class delay_appear_script : public engine::Component {
public:
    static constexpr double FadeSeconds = 0.3;

    engine::Handle<engine::CanvasGroup> CG;
    float delay_time = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};
