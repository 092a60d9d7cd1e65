/*
 * Sets the offsets of RTrans shortly after start, from the device class and the side margin.
 */
#include "screens/SafeAreaScript.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void SafeAreaScript::awake() {
    screen_parts::requireParts(*this, "SafeAreaScript", {{"RTrans", RTrans}});
}

void SafeAreaScript::start() {
    ObjectInSceenInfo::getTweener(StartDelaySeconds)->onComplete(this, [this] { Apply(); });
}

void SafeAreaScript::Apply() {
    // A class without a case keeps the DistanceTopDown the component already has.
    switch (GameManager::TheDevice) {
        case 5:
            DistanceTopDown = DistanceTopDown_iPhoneX;
            break;
        case 2:
            DistanceTopDown = DistanceTopDown_iPhoneTall;
            break;
        case 1:
            DistanceTopDown = DistanceTopDown_iPad;
            break;
        default:
            break;
    }
    if (!RTrans) {
        return;
    }
    const float side = UIController::me ? UIController::me->SideDistance : 0;
    // Insets are negative at the upper right corner and positive at the lower left: side 20 with
    // insets 90 and 30 gives (-20, -90) and (20, 30).
    RTrans->setOffsetMax({-side, -DistanceTopDown.x});
    RTrans->setOffsetMin({side, DistanceTopDown.y});
}
