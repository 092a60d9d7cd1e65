#pragma once
// Blinking eyes: a double blink when enabled and again every `blink_spacetime` seconds. The eye
// closes to a sliver while the eyeball, its child, stretches by the inverse so it keeps its look.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Ani_Blink : public engine::Component {
public:
    static constexpr float ClosedHeight = 0.05f;
    /// 0.05 x 20 = 1: the eyeball's apparent height stays the same.
    static constexpr float EyeballClosedHeight = 20;

    engine::Handle<engine::Object> trans;
    float blink_time = 0.1f;
    float blink_spacetime = 3;
    engine::Handle<engine::Object> eyeballTrans;  // may be empty

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void cycle();
    /// One leg of the blink; leg 0 to 3 close, open, close, open.
    void leg(int index);
    void stop();
};
