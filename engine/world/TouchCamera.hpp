#pragma once
// The touch-driven camera of the battle world: presses and drags that start over no UI element
// pan it, two fingers pinch its zoom, a wheel zooms it. It keeps the camera inside a boundary,
// stretching past the edge and springing back in expert mode.

#include <limits>
#include <map>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

class WorldCamera;

class TouchCamera : public Component, public PointerReceiver {
public:
    /// The camera answers to input and keeps to its boundary; off, scripts move it freely.
    bool touchControlEnabled = true;
    /// Presses reach the camera at all; off, it forgets the fingers it was following.
    bool touchInputEnabled = true;
    /// Drags may carry the camera past the boundary, ever more stiffly up to maxOvershoot, and
    /// it springs back once released; otherwise it stops at the edge.
    bool expertMode = false;
    /// How fast it springs back: the overshoot shrinks by e^-factor a second.
    float springBackFactor = 5;
    /// World units past the edge that an elastic drag approaches but never reaches.
    float maxOvershoot = 2;
    /// Whether drags move the camera up and down too (and so whether the y boundary applies).
    bool panY = false;

    /// The range the camera's position may take; unbounded until set.
    void setBoundaryX(float min, float max);
    void setBoundaryY(float min, float max);
    Vec2 boundaryMin() const { return boundaryMin_; }
    Vec2 boundaryMax() const { return boundaryMax_; }

    /// The camera's orthographic size, kept within the zoom limits.
    float zoom() const;
    void setZoom(float zoom);
    /// The zoom limits; the current zoom is brought within them.
    void setZoomLimits(float min, float max);
    float minZoom() const { return minZoom_; }
    float maxZoom() const { return maxZoom_; }

    /// The press in progress lies on a locked area: the camera does not move for it. Holds
    /// until every pointer is up.
    void setInputOnLockedArea() { inputOnLockedArea_ = true; }
    bool inputOnLockedArea() const { return inputOnLockedArea_; }
    /// A finger that the camera follows is down.
    bool isHeld() const { return !pointers_.empty(); }

    /// The camera on the same object (one is added when the object awakes without one).
    WorldCamera* camera() const;

    unsigned pointerEvents() const override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

protected:
    void awake() override;
    /// Registers as the receiver of presses over no UI element.
    void onEnable() override;
    void onDisable() override;
    /// Applies the input gathered since the last frame, then keeps to the boundary.
    void update() override;

private:
    bool takesInput() const;
    /// Recomputes the centre and spread of the fingers, from which movement is measured.
    void resetGesture();
    void gesture();
    /// Where a drag by move takes the camera along one axis.
    float panAxis(float position, float move, float min, float max) const;
    /// Where the camera goes along one axis when nobody holds it.
    float keepInside(float position, float min, float max, float dt) const;

    Vec2 boundaryMin_{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    Vec2 boundaryMax_{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float minZoom_ = 0;
    float maxZoom_ = std::numeric_limits<float>::max();
    std::map<int, Vec2> pointers_;  // the followed fingers' latest screen positions
    Vec2 centre_{};
    float spread_ = 0;
    Vec2 pendingPan_{};  // screen pixels the fingers' centre moved since the last update
    float pendingZoom_ = 1;
    bool inputOnLockedArea_ = false;
};

}  // namespace engine
