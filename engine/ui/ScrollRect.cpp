/*
 * Moves a content rectangle within a view by dragging, wheel steps, coasting and a spring at the
 * edges. The drag and wheel handlers set the content's position directly; update() then moves it
 * on by itself, measures the drag speed and reports changes. They share calculateOffset(), which
 * tells how far the content must move to cover the view again, with bounds compared in the view's
 * own space. velocity_ links the phases: a drag fills it, and coasting or the spring uses it up.
 * While dragging_ is set, update() leaves the position to the drag.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Offsets smaller than this count as none, so that a spring comes to rest.
constexpr float kEdgeTolerance = 0.001f;
// Below this speed (units a second) the content stops.
constexpr float kRestSpeed = 1;
// The spring is this much softer for wheel steps than after a drag.
constexpr float kWheelSpringFactor = 3;
// How fast the measured drag speed follows the finger (per second).
constexpr float kVelocityFollowRate = 10;

// Any axis other than 0 means y. The reference lets loops over both axes write to one component.
float& on(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float on(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// How far an overstretched content moves for a pull past the edge: less and less the further.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Approaches viewSize without reaching it. In a view of 400, a pull of 400 gives (1 - 1 /
    // 1.55) * 400, about 142.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

/// A critically damped spring from current towards target taking about smoothTime.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial in place of exp(-x). It stays between 0 and 1 for positive x, so a long frame
    // cannot make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get(); v != nullptr) {
        return v;
    }
    return &RectTransform::of(object());
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewRect()->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    if (c == nullptr) {
        return {};
    }
    Vec3 corners[4];
    c->worldCorners(corners);
    const Object& view = viewRect()->object();
    Bounds b;
    for (int i = 0; i < 4; ++i) {
        // The corners go through world space into the view's space, so a scaled or rotated content
        // still gets an axis-aligned box there.
        const Vec3 p = view.inverseTransformPoint(corners[i]);
        if (i == 0) {
            b.min = b.max = {p.x, p.y};
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    if (movementType == MovementType::Unrestricted) {
        return b;
    }
    const Vec2 viewSize = viewBounds().size();
    const Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = on(b.max, axis) - on(b.min, axis);
        const float excess = on(viewSize, axis) - size;
        if (excess > 0) {
            // Content smaller than the view is treated as large as the view, so there is nothing
            // to scroll, and its pivot decides which side grows. With pivot 1, content from 200 to
            // 300 in a view of 300 gets centre 250 - 200 * 0.5 = 150 and so spans 0 to 300, with
            // its upper edge kept.
            const float centre =
                (on(b.min, axis) + on(b.max, axis)) / 2 - excess * (on(pivot, axis) - 0.5f);
            on(b.min, axis) = centre - on(viewSize, axis) / 2;
            on(b.max, axis) = centre + on(viewSize, axis) / 2;
        }
    }
    return b;
}

// Returns the correction needed once the content has moved by delta. For a view from 0 to 300 and
// content from 0 to 1000, a delta of 40 opens a gap at the left and gives -40. An axis that is
// switched off gives 0.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content) {
        return offset;
    }
    const Bounds view = viewBounds();
    Bounds b = contentBounds();
    b.min = b.min + delta;
    b.max = b.max + delta;
    if (horizontal) {
        const float minOffset = view.min.x - b.min.x;
        const float maxOffset = view.max.x - b.max.x;
        if (minOffset < -kEdgeTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = view.min.y - b.min.y;
        const float maxOffset = view.max.y - b.max.y;
        if (maxOffset > kEdgeTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

Vec2 ScrollRect::contentPosition() const {
    RectTransform* c = content.get();
    return c != nullptr ? c->anchoredPosition() : Vec2{};
}

// An axis that is switched off keeps its present position, whatever the caller asks for.
void ScrollRect::setContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (c == nullptr) {
        return;
    }
    const Vec2 current = c->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (!(position == current)) {
        c->setAnchoredPosition(position);
    }
}

// The screen position is used as a world point at z 0, so the UI's world units are taken to be
// screen pixels.
Vec2 ScrollRect::localPoint(Vec2 screenPosition) const {
    const Vec3 p =
        viewRect()->object().inverseTransformPoint({screenPosition.x, screenPosition.y, 0});
    return {p.x, p.y};
}

void ScrollRect::onBeginDrag(PointerEvent& event) {
    if (!isActiveAndEnabled() || !content) {
        return;
    }
    // Both starting points are kept so that onDrag() can work from the whole movement. Adding up
    // single steps would let the content drift from the finger after an edge has held it back.
    pointerStart_ = localPoint(event.position);
    contentStart_ = contentPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEvent& event) {
    if (!dragging_ || !isActiveAndEnabled()) {
        return;
    }
    Vec2 position = contentStart_ + (localPoint(event.position) - pointerStart_);
    const Vec2 offset = calculateOffset(position - contentPosition());
    position = position + offset;
    // At this point position has been pulled back to the edge; the elastic type gives part of that
    // back. A finger 40 units past the edge of a 400 wide view moves the content about 21 past it.
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (on(offset, axis) != 0) {
                on(position, axis) -= rubberDelta(on(offset, axis), on(viewSize, axis));
            }
        }
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEvent& /*event*/) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEvent& event) {
    if (!isActiveAndEnabled() || !content) {
        return;
    }
    // Turning the wheel away from the user shows what lies above: the content moves down.
    Vec2 delta{event.delta.x, -event.delta.y};
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel turn also
    // scrolls a vertical view.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    Vec2 position = contentPosition() + delta * scrollSensitivity;
    // Just the clamped type is stopped at the edge right here. An elastic content may go past it,
    // and update() springs it back.
    if (movementType == MovementType::Clamped) {
        position = position + calculateOffset(position - contentPosition());
    }
    setContentPosition(position);
    scrolling_ = true;
}

void ScrollRect::update() {
    if (!content) {
        return;
    }
    const auto dt = static_cast<float>(Time::deltaTime());
    Vec2 offset = calculateOffset({});
    // The content moves by itself when no drag holds it and it is past an edge or still has speed.
    if (dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        const Vec2 start = contentPosition();
        Vec2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = on(velocity_, axis);
            if (movementType == MovementType::Elastic && on(offset, axis) != 0) {
                const float smoothTime = elasticity * (scrolling_ ? kWheelSpringFactor : 1);
                // The target is the position where the edge meets the view. The speed is passed by
                // reference, so a fling that runs over the edge goes on into the spring.
                on(position, axis) = smoothDamp(on(start, axis), on(start, axis) + on(offset, axis),
                                                speed, smoothTime, dt);
                if (std::abs(speed) < kRestSpeed) {
                    speed = 0;
                }
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, and the power
                // makes this independent of the frame rate: a rate of 0.25 over 0.5 seconds leaves
                // half.
                speed *= std::pow(decelerationRate, dt);
                // The power alone would never reach zero, so a slow remainder is cut off.
                if (std::abs(speed) < kRestSpeed) {
                    speed = 0;
                }
                on(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Worked out again for the step just planned, since the offset from the top of
            // update() belongs to the position before it.
            offset = calculateOffset(position - start);
            position = position + offset;
            // Coasting into a hard stop ends there.
            for (int axis = 0; axis < 2; ++axis) {
                if (on(offset, axis) != 0) {
                    on(velocity_, axis) = 0;
                }
            }
        }
        setContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // previousPosition_ still holds the position from the end of the last update, so this must
        // run before it is refreshed below.
        const Vec2 measured = (contentPosition() - previousPosition_) * (1 / dt);
        // Blends the measurement in, so one uneven frame does not decide the speed on release. A
        // frame of 0.02 seconds takes a fifth of it, and one of 0.1 or longer takes it whole.
        const float follow = std::min(1.0f, dt * kVelocityFollowRate);
        velocity_ = {lerp(velocity_.x, measured.x, follow), lerp(velocity_.y, measured.y, follow)};
    }
    const Bounds view = viewBounds();
    const Bounds bounds = contentBounds();
    const Vec2 position = contentPosition();
    if (!hasPrevious_ || !(view == previousView_) || !(bounds == previousContent_) ||
        !(position == previousPosition_)) {
        hasPrevious_ = true;
        // Stored before the listeners run, so a position that a listener sets counts as a change
        // in the next update.
        previousView_ = view;
        previousContent_ = bounds;
        previousPosition_ = position;
        onValueChanged.invoke(normalizedPosition());
    }
    // Cleared at the very end, so the softer wheel spring applies to the one update that follows a
    // wheel step.
    scrolling_ = false;
}

// A drag flag left set would hold back coasting and the spring after the component is enabled
// again.
void ScrollRect::onDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// 0 is the left or bottom end of the content and 1 the right or top. For a view from 0 to 300 and
// content from -700 to 300, 700 units are hidden and (0 + 700) / 700 gives 1. With nothing hidden
// there is no ratio, so the result is just 0 or 1.
float ScrollRect::normalizedOn(int axis) const {
    const Bounds view = viewBounds();
    const Bounds b = contentBounds();
    const float hidden = on(b.size(), axis) - on(view.size(), axis);
    if (hidden <= kEdgeTolerance) {
        return on(view.min, axis) > on(b.min, axis) ? 1.0f : 0.0f;
    }
    return (on(view.min, axis) - on(b.min, axis)) / hidden;
}

// Reverses normalizedOn(): for the same view and content, a value of 0 gives a shift of 0 - 0 +
// 700, which brings the content's bottom into view. The value is not limited to 0 to 1 here.
void ScrollRect::setNormalizedOn(int axis, float value) {
    RectTransform* c = content.get();
    if (c == nullptr) {
        return;
    }
    const Bounds view = viewBounds();
    const Bounds b = contentBounds();
    const float hidden = on(b.size(), axis) - on(view.size(), axis);
    const float shift = on(view.min, axis) - value * hidden - on(b.min, axis);
    // A shift this small is dropped, and the speed is then left as it is.
    if (std::abs(shift) <= 0.01f) {
        return;
    }
    // Moves whatever the drag switches say: code may scroll a view the finger may not.
    Vec2 position = c->anchoredPosition();
    on(position, axis) += shift;
    c->setAnchoredPosition(position);
    // Otherwise coasting would carry the content away from the position just set.
    on(velocity_, axis) = 0;
}

Vec2 ScrollRect::normalizedPosition() const {
    return {normalizedOn(0), normalizedOn(1)};
}

// The second call measures the bounds afresh, after the first has moved the content.
void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedOn(0, position.x);
    setNormalizedOn(1, position.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return normalizedOn(0);
}
void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedOn(0, x);
}
float ScrollRect::verticalNormalizedPosition() const {
    return normalizedOn(1);
}
void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedOn(1, y);
}

}  // namespace engine
