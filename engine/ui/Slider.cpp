/*
 * Turns presses and drags into a value and shows that value through anchors. Pointer positions go
 * to followPointer, which makes a fraction of them and passes it by way of setNormalizedValue and
 * setValue to set; there the value is clamped, compared, stored, drawn and only then announced.
 * grabOffset_ is written at the press and read by later drags, so onPointerDown has to come before
 * onDrag.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

float along(Vec3 p, int axis) {
    return axis == 0 ? p.x : p.y;
}

}  // namespace

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

float Slider::normalizedValue() const {
    if (max_ == min_) {
        // An empty range would divide by zero; it reads as the minimum's end.
        return 0;
    }
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(lerp(min_, max_, std::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::setMinValue(float min) {
    min_ = min;
    set(value_, true);
    // Needed because set returns early when the value still fits, though its fraction has changed:
    // 5 lies at 0.5 in 0 to 10, but at about 0.17 in 4 to 10.
    updateVisuals();
}

void Slider::setMaxValue(float max) {
    max_ = max;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
    updateVisuals();
}

float Slider::clampToRange(float value) const {
    // Accepts a range given backwards: with min_ 10 and max_ 0, a value of 15 becomes 10.
    float v = std::max(std::min(min_, max_), std::min(value, std::max(min_, max_)));
    if (wholeNumbers_) {
        v = std::nearbyint(v);  // halves to even
    }
    return v;
}

void Slider::set(float value, bool notify) {
    const float next = clampToRange(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    updateVisuals();
    if (notify) {
        onValueChanged.invoke(value_);
    }
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::start() {
    updateVisuals();
}

void Slider::onPointerDown(PointerEvent& event) {
    if (!isInteractable()) {
        return;
    }
    // A press listener may destroy this slider, so members are touched again only once the handle
    // still resolves.
    Handle<Slider> self(this);
    onPress.invoke();
    if (!self) {
        return;
    }
    grabOffset_ = 0;
    // Pressing the handle grabs it where it is; pressing the track jumps the value there.
    if (RectTransform* handle = handleRect.get();
        handle != nullptr && handle->containsWorldPoint(event.position)) {
        const Rect r = handle->rect();
        const Vec2 c = r.center();
        const Vec3 centre =
            object().inverseTransformPoint(handle->object().transformPoint({c.x, c.y, 0}));
        const Vec3 pointer =
            object().inverseTransformPoint({event.position.x, event.position.y, 0});
        // Pressed at 43 with the centre at 40, the offset is 3; a drag to 60 then counts as 57, so
        // the handle does not jump under the pointer.
        grabOffset_ = along(pointer, axis()) - along(centre, axis());
        return;
    }
    followPointer(event.position);
}

void Slider::onPointerUp(PointerEvent& /*event*/) {
    onRelease.invoke();
}

void Slider::onBeginDrag(PointerEvent& /*event*/) {}

void Slider::onDrag(PointerEvent& event) {
    if (isInteractable()) {
        followPointer(event.position);
    }
}

void Slider::onEndDrag(PointerEvent& /*event*/) {
    onDragEnd.invoke();
}

void Slider::followPointer(Vec2 screenPosition) {
    const Rect r = RectTransform::of(object()).rect();
    const float length = axis() == 0 ? r.width : r.height;
    if (length <= 0) {
        return;
    }
    const Vec3 local = object().inverseTransformPoint({screenPosition.x, screenPosition.y, 0});
    const float start = axis() == 0 ? r.x : r.y;
    const float fraction =
        std::clamp((along(local, axis()) - grabOffset_ - start) / length, 0.0f, 1.0f);
    // With start -50, length 200, no grab offset and a local point of 30, the fraction is 0.4; a
    // reversed slider gets 0.6.
    setNormalizedValue(reversed() ? 1 - fraction : fraction);
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const float position = reversed() ? 1 - n : n;
    if (RectTransform* fill = fillRect.get(); fill != nullptr) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        // Only the edge away from the minimum's end moves: at n 0.3 the fill spans 0 to 0.3, or
        // 0.7 to 1 when reversed.
        float& moving = reversed() ? (axis() == 0 ? min.x : min.y) : (axis() == 0 ? max.x : max.y);
        moving = position;
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get(); handle != nullptr) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        (axis() == 0 ? min.x : min.y) = position;
        (axis() == 0 ? max.x : max.y) = position;
        handle->setAnchors(min, max);
    }
}

}  // namespace engine
