#pragma once
// A firework that goes off by itself, again and again: it rises from a random place to a random
// height, bursts into flares and streaks, and is switched off until the next launch.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

class effect_firework_script : public engine::Component {
public:
    /// The flares of the burst, each with an image; each flies out along its own x axis.
    std::vector<engine::Handle<engine::Object>> f;
    /// The streaks of the burst, each with an image; each stretches along its width.
    std::vector<engine::Handle<engine::Object>> l;
    bool isSoundEffect = true;
    /// Ranges as (least, most): the launch x, the burst height and the firework's size.
    engine::Vec2 RangeX{0, 0};
    engine::Vec2 RangeY{0, 0};
    bool isShowWhileFlying = true;
    float flytime = 1;
    float explodetime = 0.5f;
    float startdelaytime = 5;
    engine::Vec2 ScaleRange{1, 1};

    static constexpr const char* kBurstSound = "explode_02";

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void Launch();
    void Burst(float height);
};
