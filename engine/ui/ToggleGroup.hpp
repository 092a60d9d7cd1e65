#pragma once
// Keeps at most one of its toggles on: switching one on switches the others off.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    /// Whether a tap may switch off the toggle that is on, leaving none on. A group that allows
    /// no switch-off does not switch one on by itself: until one is switched on, none is.
    bool allowSwitchOff = false;

    /// Whether any toggle of the group is on.
    bool anyTogglesOn() const;
    /// The toggles of the group that are on (one at most, unless set without the group).
    std::vector<Toggle*> activeToggles() const;
    /// Every toggle of the group, in the order they joined.
    std::vector<Toggle*> toggles() const;
    /// Switches every toggle off, also when switch-off is not allowed; the listeners of those
    /// that were on run unless notify is false.
    void setAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void add(Toggle* toggle);
    void remove(Toggle* toggle);
    /// Switches off every toggle but the one given (null: all of them), whatever allowSwitchOff.
    void switchOff(Toggle* except, bool notify);
    /// Whether the toggle may go off: switch-off is allowed or another toggle is on.
    bool maySwitchOff(const Toggle* toggle) const;

    std::vector<Handle<Toggle>> toggles_;
    bool clearing_ = false;  // switchOff is at work: switch-off is allowed for now
};

}  // namespace engine
