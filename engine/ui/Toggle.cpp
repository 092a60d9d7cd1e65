#include "engine/ui/Toggle.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    ToggleGroup* owner = group();
    if (!on && owner != nullptr && !owner->maySwitchOff(this)) {
        return;
    }
    isOn_ = on;
    showGraphic();
    Handle<Toggle> self(this);
    if (on && owner != nullptr) {
        // The others' listeners hear their switch-off before this one hears its switch-on.
        owner->switchOff(this, notify);
    }
    // A listener of the others may have changed this one meanwhile; the news would be stale.
    if (notify && self && isOn_ == on) {
        onValueChanged.invoke(on);
    }
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group == group_.get()) {
        return;
    }
    if (ToggleGroup* old = group_.get(); old != nullptr) {
        old->remove(this);
    }
    group_ = group;
    if (group != nullptr) {
        group->add(this);
        if (isOn_) {
            group->switchOff(this, true);
        }
    }
}

void Toggle::onPointerClick(PointerEvent& /*event*/) {
    if (!isInteractable()) {
        return;
    }
    ToggleGroup* owner = group();
    if (isOn_ && owner != nullptr && !owner->maySwitchOff(this)) {
        return;  // the choice of a group that must keep one stays as it is
    }
    set(!isOn_, true);
}

void Toggle::start() {
    showGraphic();
}

void Toggle::onDestroy() {
    if (ToggleGroup* owner = group_.get(); owner != nullptr) {
        owner->remove(this);
    }
}

void Toggle::showGraphic() {
    if (Graphic* check = graphic.get(); check != nullptr) {
        check->setEnabled(isOn_);
    }
}

}  // namespace engine
