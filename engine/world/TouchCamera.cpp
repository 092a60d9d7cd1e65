/*
 * Gathers pointer input between frames and turns it into camera movement once per update(). The
 * handlers keep the followed fingers in pointers_ and add to pendingPan_ and pendingZoom_;
 * update() takes both, pans, zooms, and then pulls a released camera back to its boundary.
 * Movement is measured against the centre and spread stored by resetGesture(), so that baseline
 * has to be renewed whenever a finger joins or leaves.
 */
#include "engine/world/TouchCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world/WorldCamera.hpp"

namespace engine {
namespace {

// One wheel notch zooms by a tenth.
constexpr float kWheelZoomStep = 1.1f;
// A spring-back this close to the edge ends on it.
constexpr float kSnapDistance = 1e-3f;

// The elastic overshoot shown for a drag that went d past the edge: it approaches reach.
float stretch(float d, float reach) {
    // With a reach of 2, a drag of 2 shows 1 and a drag of 6 shows 1.5.
    return reach * d / (d + reach);
}
// The inverse of stretch(): with a reach of 2, a shown 1.5 gives back 6.
float unstretch(float shown, float reach) {
    // The camera may have been put farther out than any drag could take it.
    constexpr float kNearlyAll = 0.99f;
    // Without the cap, shown equal to reach would divide by zero, and a larger value would turn
    // the result negative.
    shown = std::min(shown, reach * kNearlyAll);
    return reach * shown / (reach - shown);
}

}  // namespace

void TouchCamera::setBoundaryX(float min, float max) {
    // Sorted because std::clamp needs its lower bound first.
    boundaryMin_.x = std::min(min, max);
    boundaryMax_.x = std::max(min, max);
}

void TouchCamera::setBoundaryY(float min, float max) {
    boundaryMin_.y = std::min(min, max);
    boundaryMax_.y = std::max(min, max);
}

WorldCamera* TouchCamera::camera() const {
    return object().getComponent<WorldCamera>();
}

float TouchCamera::zoom() const {
    WorldCamera* cam = camera();
    return cam != nullptr ? cam->orthographicSize() : 0;
}

void TouchCamera::setZoom(float zoom) {
    if (WorldCamera* cam = camera()) {
        cam->setOrthographicSize(std::clamp(zoom, minZoom_, maxZoom_));
    }
}

void TouchCamera::setZoomLimits(float min, float max) {
    minZoom_ = std::min(min, max);
    maxZoom_ = std::max(min, max);
    setZoom(zoom());
}

unsigned TouchCamera::pointerEvents() const {
    return Down | Up | Drag | Scroll;
}

bool TouchCamera::takesInput() const {
    return touchInputEnabled && isActiveAndEnabled();
}

void TouchCamera::onPointerDown(PointerEvent& event) {
    if (!takesInput()) {
        return;
    }
    pointers_[event.pointerId] = event.position;
    // A second finger at x 300 beside one at 100 moves the centre from 100 to 200; without a new
    // baseline the next drag would count that as a pan.
    resetGesture();
}

void TouchCamera::onPointerUp(PointerEvent& event) {
    // Does not ask takesInput(), so a finger lifted while input is off is still forgotten.
    if (pointers_.erase(event.pointerId) > 0) {
        resetGesture();
    }
}

void TouchCamera::onDrag(PointerEvent& event) {
    auto it = pointers_.find(event.pointerId);
    if (it == pointers_.end() || !takesInput()) {
        return;
    }
    it->second = event.position;
    gesture();
}

void TouchCamera::onScroll(PointerEvent& event) {
    if (takesInput()) {
        // A delta of 1 divides the orthographic size by 1.1, which zooms in. Factors multiply, so
        // several events in one frame combine.
        pendingZoom_ *= std::pow(kWheelZoomStep, -event.delta.y);
    }
}

void TouchCamera::resetGesture() {
    Vec2 sum{};
    for (const auto& [id, at] : pointers_) {
        sum = sum + at;
    }
    const float n = static_cast<float>(pointers_.size());
    centre_ = n > 0 ? sum * (1 / n) : Vec2{};
    // The spread is the mean distance from the centre. It stays 0 below two fingers, which
    // gesture() takes to mean no pinch.
    spread_ = 0;
    if (pointers_.size() >= 2) {
        for (const auto& [id, at] : pointers_) {
            spread_ += std::hypot(at.x - centre_.x, at.y - centre_.y) / n;
        }
    }
}

void TouchCamera::gesture() {
    const Vec2 oldCentre = centre_;
    const float oldSpread = spread_;
    resetGesture();
    pendingPan_ = pendingPan_ + (centre_ - oldCentre);
    if (oldSpread > 0 && spread_ > 0) {
        // Fingers spreading from 100 to 200 pixels give a factor of 0.5, halving the view's
        // height.
        pendingZoom_ *= oldSpread / spread_;
    }
}

void TouchCamera::awake() {
    if (camera() == nullptr) {
        object().addComponent<WorldCamera>();
    }
}

void TouchCamera::onEnable() {
    EventSystem::current().setWorldReceiver(this);
}

void TouchCamera::onDisable() {
    pointers_.clear();
    pendingPan_ = {};
    pendingZoom_ = 1;
}

void TouchCamera::update() {
    if (!touchInputEnabled) {
        pointers_.clear();
    }
    const Vec2 pan = pendingPan_;
    const float zoomBy = pendingZoom_;
    // Cleared before the early return below, so input gathered while control is off does not move
    // the camera later.
    pendingPan_ = {};
    pendingZoom_ = 1;
    // Read before the flag is cleared, so movement from the frame of the release is still ignored.
    const bool locked = inputOnLockedArea_;
    if (!EventSystem::current().isPointerDown()) {
        inputOnLockedArea_ = false;
    }
    WorldCamera* cam = camera();
    if (!touchControlEnabled || cam == nullptr) {
        return;
    }

    Vec3 p = object().position();
    if (!locked) {
        // The world under the fingers stays under them: the camera moves against the drag.
        const float unitsPerPixel = 1 / cam->pixelsPerUnit();
        p.x = panAxis(p.x, -pan.x * unitsPerPixel, boundaryMin_.x, boundaryMax_.x);
        if (panY) {
            p.y = panAxis(p.y, -pan.y * unitsPerPixel, boundaryMin_.y, boundaryMax_.y);
        }
        // Zoom follows the pan, which was converted to world units at the scale before this
        // change.
        setZoom(zoom() * zoomBy);
    }
    // While a finger is down the overshoot stays, so the spring does not fight the drag.
    if (!isHeld()) {
        const auto dt = static_cast<float>(Time::deltaTime());
        p.x = keepInside(p.x, boundaryMin_.x, boundaryMax_.x, dt);
        if (panY) {
            p.y = keepInside(p.y, boundaryMin_.y, boundaryMax_.y, dt);
        }
    }
    if (!(p == object().position())) {
        object().setPosition(p);
    }
}

float TouchCamera::panAxis(float position, float move, float min, float max) const {
    // A finger held still must not shift the camera; the clamp below would pull one lying outside
    // back to the edge.
    if (move == 0) {
        return position;
    }
    if (!expertMode || maxOvershoot <= 0) {
        return std::clamp(position + move, min, max);
    }
    // Pan in the space of the drag, where the edge does not resist, then stretch the result.
    float raw = position;
    // With max 10 and maxOvershoot 2, a camera at 11 has a raw position of 12. A move of 4 makes
    // that 16, which is shown as 11.5.
    if (position > max) {
        raw = max + unstretch(position - max, maxOvershoot);
    } else if (position < min) {
        raw = min - unstretch(min - position, maxOvershoot);
    }
    raw += move;
    if (raw > max) {
        return max + stretch(raw - max, maxOvershoot);
    }
    if (raw < min) {
        return min - stretch(min - raw, maxOvershoot);
    }
    return raw;
}

float TouchCamera::keepInside(float position, float min, float max, float dt) const {
    const float edge = std::clamp(position, min, max);
    if (edge == position || !expertMode) {
        return edge;
    }
    // With factor 5 and a frame of 0.1 seconds, an overshoot of 1 shrinks to about 0.61. The
    // exponential gives the same decay at any frame rate but does not reach zero by itself, hence
    // the snap.
    const float left = (position - edge) * std::exp(-springBackFactor * dt);
    return std::abs(left) < kSnapDistance ? edge : edge + left;
}

}  // namespace engine
