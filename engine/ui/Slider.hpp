#pragma once
// A value between a minimum and a maximum, set by pressing and dragging along the control.

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

class Slider : public Selectable, public PointerReceiver {
public:
    /// Which end of the slider's rectangle stands for the minimum.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    /// Stretched from the minimum's end to the value (its anchors are set), when set.
    Handle<RectTransform> fillRect;
    /// Placed at the value (its anchors along the axis are set), when set.
    Handle<RectTransform> handleRect;

    /// Runs after every change of the value, by the pointer or by code.
    Listeners<float> onValueChanged;
    /// A press on the slider, its release (wherever it happens), and the end of a drag.
    Listeners<> onPress;
    Listeners<> onRelease;
    Listeners<> onDragEnd;

    float value() const { return value_; }
    /// Clamps to the range (and rounds when whole numbers are on), then runs the listeners if
    /// the value changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0 at the minimum.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Changing the range or the rounding brings the value into it, running the listeners.
    void setMinValue(float min);
    void setMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    unsigned pointerEvents() const override { return Down | Up | BeginDrag | Drag | EndDrag; }
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;

protected:
    /// The fill and the handle, set after the slider was made, show the value from the start.
    void start() override;

private:
    void set(float value, bool notify);
    float clampToRange(float value) const;
    int axis() const;
    bool reversed() const;
    /// Sets the value from a screen point, keeping the handle's grab offset.
    void followPointer(Vec2 screenPosition);
    void updateVisuals();

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    float grabOffset_ = 0;  // how far from the handle's centre it was pressed, along the axis
};

}  // namespace engine
