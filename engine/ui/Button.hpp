#pragma once
// A tappable control: its listeners run on a completed tap while it is interactable.

#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Button : public Selectable, public PointerReceiver {
public:
    Listeners<> onClick;
    /// Runs the listeners as a tap would, whatever the control's state.
    void click() { onClick.invoke(); }

    unsigned pointerEvents() const override { return Click | Down | Up; }
    void onPointerClick(PointerEvent& event) override;
};

}  // namespace engine
