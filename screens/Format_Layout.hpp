#pragma once
// What the orientation layout components share: the orientation of the screen, the pick of a
// device class's value, and the re-layout after a size change that a guard keeps to once a
// second.

#include <functional>
#include <memory>

#include "engine/Component.hpp"

namespace format_layout {

/// A layout that turns with the screen: landscape when the screen is less tall than wide.
bool isLandscape();

/// The value of the device class now; null for a class with no value (0 included).
template <class T>
const T* ofDeviceClass(int device, const T& iPhoneX, const T& iPhoneTall, const T& iPad) {
    switch (device) {
        case 5:
            return &iPhoneX;
        case 2:
            return &iPhoneTall;
        case 1:
            return &iPad;
        default:
            return nullptr;
    }
}

using Relayout = std::shared_ptr<const std::function<void()>>;

/// On a size change of a switched-on element: applies at the next tween step unless the guard is
/// down, then lowers it; it comes up again 1 s after the change. The timers are free-standing and
/// bound to the owner, so they do nothing once it is gone.
void relayoutOnSizeChange(engine::Component& owner, bool& canSet, bool& missedChange,
                          std::function<void()> apply);

/// Raises the guard after GuardSeconds. A change that came while it was down is laid out then
/// (and the guard lowered once more), so a window dragged across a turn within the second ends in
/// the layout of its final shape.
void raiseGuardLater(engine::Component& owner, bool& canSet, bool& missedChange, Relayout apply);

inline constexpr float GuardSeconds = 1.0f;

}  // namespace format_layout
