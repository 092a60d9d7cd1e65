#pragma once
// A unit's shield bubble. It bursts once: the whole bubble gives way to the burst bubble, with a
// pop and droplets that fly up as they shrink; a burst bubble stays burst.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class BubbleScript : public engine::Component {
public:
    static constexpr double BurstDelay = 0.1;
    static constexpr double DropletSeconds = 0.3;
    static constexpr float DropletY = 2.6f;
    static constexpr const char* BurstSound = "bubble_break01";

    engine::Handle<engine::Object> Bubble0;
    engine::Handle<engine::Object> Bubble1;
    std::vector<engine::Handle<engine::Object>> smallBubbles;

    void BubbleBreak();

protected:
    void awake() override;
    void onDestroy() override;
};
