#pragma once
// A flapping propeller: the piece narrows and widens without end.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Ani_Propeller : public engine::Component {
public:
    engine::Handle<engine::Object> trans;
    float scale_min = 0.2f;
    float scale_max = 1;
    float time = 0.1f;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void flap();
};
