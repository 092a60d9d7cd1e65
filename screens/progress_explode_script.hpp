#pragma once
// A round burst: a ring opens while the disc inside it shrinks away and spots fly out. It plays
// every time its object is switched on and is reset, ready to play again, when switched off.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class progress_explode_script : public engine::Component {
public:
    /// The ring that opens.
    engine::Handle<engine::Object> Circle_Mask;
    /// The inner disc.
    engine::Handle<engine::Object> Circle_Inside;
    /// The spots that fly out, one after the other.
    std::vector<engine::Handle<engine::Object>> SpotTrans;

    /// How far the ring opens: less on long phones, whose screens are narrower for their height.
    static float RingOpenSize(int device);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Reset();
};
