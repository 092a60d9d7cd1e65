#pragma once
// The battle world's touch camera with what the game adds to it: a static reference, a fixed
// zoom and a horizontal boundary.

#include "engine/Handle.hpp"
#include "engine/world/TouchCamera.hpp"

class BattleCamera : public engine::TouchCamera {
public:
    /// The battle camera, set when it is created.
    static inline engine::Handle<BattleCamera> me;

    /// Fixes the zoom: pinching can no longer change it.
    void ChangeCamZoom(float zoom);
    /// The camera may move from -left to right; the vertical edges stay.
    void ChangeBoundryLeftRight(float left, float right);

protected:
    void awake() override;
};
