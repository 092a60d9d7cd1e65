#pragma once
// The pointer events a UI component can take, and what they carry.

#include "engine/Math.hpp"

namespace engine {

class Object;

struct PointerEvent {
    int pointerId = 0;
    /// Screen pixels, origin bottom left, y up.
    Vec2 position{};
    Vec2 pressPosition{};
    /// Movement since the last event of this pointer.
    Vec2 delta{};
    /// The object under the pointer when the event was sent (null when over nothing).
    Object* hovered = nullptr;
};

/// A component that takes pointer events. It says which events it handles, so that
/// an event goes to the nearest handler of it from the element under the pointer upwards.
class PointerReceiver {
public:
    enum Events : unsigned {
        Down = 1U << 0U,
        Up = 1U << 1U,
        Click = 1U << 2U,
        BeginDrag = 1U << 3U,
        Drag = 1U << 4U,
        EndDrag = 1U << 5U,
        Scroll = 1U << 6U,
    };

    virtual ~PointerReceiver() = default;
    /// The events this receiver handles, as a mask of Events.
    virtual unsigned pointerEvents() const = 0;
    virtual void onPointerDown(PointerEvent& /*event*/) {}
    virtual void onPointerUp(PointerEvent& /*event*/) {}
    virtual void onPointerClick(PointerEvent& /*event*/) {}
    virtual void onBeginDrag(PointerEvent& /*event*/) {}
    virtual void onDrag(PointerEvent& /*event*/) {}
    virtual void onEndDrag(PointerEvent& /*event*/) {}
    /// A wheel turn; delta.y is positive away from the user.
    virtual void onScroll(PointerEvent& /*event*/) {}
};

}  // namespace engine
