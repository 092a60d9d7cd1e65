/*
 * Holds the member handles and enforces the single choice together with Toggle::set, which asks
 * maySwitchOff before going off and calls switchOff after going on. Those calls nest, since
 * switchOff goes back through each toggle's setter and may run its listeners; clearing_ carries
 * the permission through.
 */
#include "engine/ui/ToggleGroup.hpp"

#include <algorithm>

#include "engine/ui/Toggle.hpp"

namespace engine {

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> list;
    for (const auto& handle : toggles_) {
        if (Toggle* toggle = handle.get(); toggle != nullptr && !toggle->isDestroying()) {
            list.push_back(toggle);
        }
    }
    return list;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    switchOff(nullptr, notify);
}

void ToggleGroup::add(Toggle* toggle) {
    // Joining also drops handles of toggles that are gone, and a toggle already listed keeps its
    // place.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return h.expired(); });
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::remove(Toggle* toggle) {
    std::erase_if(toggles_,
                  [toggle](const Handle<Toggle>& h) { return h.expired() || h == toggle; });
}

void ToggleGroup::switchOff(Toggle* except, bool notify) {
    // A listener may switch toggles of this group too; the flag is restored, not cleared.
    const bool wasClearing = clearing_;
    // Without the flag, maySwitchOff would refuse the last toggle on when setAllTogglesOff clears
    // a group that must keep one.
    clearing_ = true;
    // Walks a copy, because a listener may add or remove members and so change toggles_ during the
    // loop.
    for (auto& handle : std::vector<Handle<Toggle>>(toggles_)) {
        if (except != nullptr && !except->isOn()) {
            break;  // a listener chose another toggle, which has switched the rest off itself
        }
        Toggle* toggle = handle.get();
        if (toggle == nullptr || toggle == except) {
            continue;
        }
        if (notify) {
            toggle->setIsOn(false);
        } else {
            toggle->setIsOnWithoutNotify(false);
        }
    }
    clearing_ = wasClearing;
}

bool ToggleGroup::maySwitchOff(const Toggle* toggle) const {
    if (allowSwitchOff || clearing_) {
        return true;
    }
    for (Toggle* other : toggles()) {
        if (other != toggle && other->isOn()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
