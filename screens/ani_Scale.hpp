#pragma once
// A looping pulse: the piece grows and shrinks through its sizes, one step after another, for as
// long as the component is on. The super-power button switches its pulse off while the power
// recharges; switching it off leaves the piece at its normal size.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class ani_Scale : public engine::Component {
public:
    engine::Handle<engine::Object> trans;
    std::vector<float> scale;
    /// One duration per size.
    std::vector<float> time;
    float time_startdelay = 0;
    int which = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void step();
};
