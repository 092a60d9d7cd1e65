#pragma once
// An endless clockwise spin, one turn per `time` seconds, from wherever the piece stands.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class ani_rotate : public engine::Component {
public:
    engine::Handle<engine::Object> trans;
    float time = 1;

    /// For resources to bind: hold the spin where it is, and let it go on.
    void Pause();
    void Resume();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void turn();
};
