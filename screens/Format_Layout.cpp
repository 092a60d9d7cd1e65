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

void relayoutOnSizeChange(engine::Component& owner, bool& canSet, std::function<void()> apply) {
    if (!owner.object().activeInHierarchy()) {
        return;
    }
    ObjectInSceenInfo::getTweener(0)->onComplete(&owner, [&canSet, apply = std::move(apply)] {
        if (canSet) {
            apply();
            canSet = false;
        }
    });
    ObjectInSceenInfo::getTweener(GuardSeconds)->onComplete(&owner, [&canSet] { canSet = true; });
}

}  // namespace format_layout
