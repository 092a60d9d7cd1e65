#pragma once
// Expanding rings: every `time_createfreq` seconds a copy of a ring resource appears at the
// emitter, grows from nothing to `scale` over `time_cycle` seconds while its image goes through
// the colours, and destroys itself at full size. A disable stops new rings for good.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Tween.hpp"

class UIEffect_CircleOut : public engine::Component {
public:
    /// The resource name of the ring to copy.
    std::string Prefab_Shape;
    float scale = 1;
    float time_cycle = 3;
    float time_createfreq = 1;
    std::vector<engine::Color> Colors;
    int Color_num = 0;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void emit();

    engine::TweenRef nextRing_;
};
