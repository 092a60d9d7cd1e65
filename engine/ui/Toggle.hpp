#pragma once
// An on/off control: a tap flips it, and its listeners hear every change, made by a tap or by code.

#include "engine/Handle.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerReceiver {
public:
    /// Runs after every change of the state, with the new state.
    Listeners<bool> onValueChanged;
    /// Shown (enabled) exactly while the toggle is on, when set: the check mark.
    Handle<Graphic> graphic;

    bool isOn() const { return isOn_; }
    /// Changes the state and runs the listeners, as a tap would; nothing happens when the state
    /// is already that. In a group, switching on switches the group's other toggles off first,
    /// and switching off is refused when the group allows no switch-off and this is its only
    /// toggle on.
    void setIsOn(bool on);
    /// Changes the state (and the group's other toggles) without running any listener.
    void setIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    /// Joins a group (null: leaves it). A toggle that joins while on switches the others off.
    void setGroup(ToggleGroup* group);

    unsigned pointerEvents() const override { return Click | Down | Up; }
    void onPointerClick(PointerEvent& event) override;

protected:
    /// A check mark set after the toggle was made shows the state from the start.
    void start() override;
    void onDestroy() override;

private:
    void set(bool on, bool notify);
    void showGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
