/*
 * Runs a component's layout after size changes, held back by a guard. A change queues two timers:
 * one lays out and lowers canSet, the other raises it after GuardSeconds and catches up on a
 * missed change. Both flags belong to the caller and are captured by reference, so they must live
 * as long as the owner.
 */
#include "screens/Format_Layout.hpp"

#include <utility>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Tween.hpp"

namespace format_layout {

bool isLandscape() {
    return engine::Platform::screenHeight() < engine::Platform::screenWidth();
}

void relayoutOnSizeChange(engine::Component& owner, bool& canSet, bool& missedChange,
                          std::function<void()> apply) {
    // A change on a hidden element is dropped and not noted as missed.
    if (!owner.object().activeInHierarchy()) {
        return;
    }
    auto relayout = std::make_shared<const std::function<void()>>(std::move(apply));
    ObjectInSceenInfo::getTweener(0)->onComplete(&owner, [&canSet, &missedChange, relayout] {
        if (canSet) {
            (*relayout)();
            canSet = false;
        } else {
            missedChange = true;
        }
    });
    // The first timer holds its own copy of the pointer.
    raiseGuardLater(owner, canSet, missedChange, std::move(relayout));
}

void raiseGuardLater(engine::Component& owner, bool& canSet, bool& missedChange, Relayout apply) {
    ObjectInSceenInfo::getTweener(GuardSeconds)
        ->onComplete(&owner, [&owner, &canSet, &missedChange, apply = std::move(apply)] {
            canSet = true;
            if (!missedChange) {
                return;
            }
            missedChange = false;
            (*apply)();
            canSet = false;
            raiseGuardLater(owner, canSet, missedChange, apply);
        });
}

}  // namespace format_layout
