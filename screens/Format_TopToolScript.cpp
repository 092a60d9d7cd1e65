/*
 * Sets a bar's offsets from the device class and the orientation, then turns its listed items the
 * same way. Start lays out at once and listens for size changes. A change that finds the guard up
 * leads to a delayed layout, after which raiseGuardLater takes over the guard and any catching up.
 */
#include "screens/Format_TopToolScript.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/Object.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Format_Item.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Format_TopToolScript::awake() {
    screen_parts::requireParts(*this, "Format_TopToolScript", {{"RTrans", RTrans}});
}

void Format_TopToolScript::start() {
    Apply();
    listener_ = RTrans->addSizeChangedListener(engine::boundTo(this, [this] {
        if (!canSet) {
            missedChange_ = true;
            return;
        }
        ObjectInSceenInfo::getTweener(SizeChangeDelaySeconds)->onComplete(this, [this] {
            // Lowered before the layout, so a size change that the layout itself sets off is noted
            // as missed instead of queueing another one.
            canSet = false;
            ApplyWhileBarExists();
            format_layout::raiseGuardLater(
                *this, canSet, missedChange_,
                std::make_shared<const std::function<void()>>([this] { ApplyWhileBarExists(); }));
        });
    }));
}

// Delayed layouts come through here because Apply would still turn the items after the bar is
// gone.
void Format_TopToolScript::ApplyWhileBarExists() {
    if (RTrans) {
        Apply();
    }
}

void Format_TopToolScript::onDestroy() {
    if (RTrans && listener_ != 0) {
        RTrans->removeSizeChangedListener(listener_);
    }
}

void Format_TopToolScript::Apply() {
    const bool landscape = format_layout::isLandscape();
    if (RTrans) {
        const float top = UIController::me ? UIController::me->TopDistance : 0;
        const float down = UIController::me ? UIController::me->DownDistance : 0;
        const int device = GameManager::TheDevice;
        // Classes other than 1, 2 and 5 keep their offsets. For class 5 with margins of 88 and 40,
        // landscape gives (88, 0) and (-40, -60), portrait (0, 0) and (0, -88).
        if (device == 2 || device == 1) {
            RTrans->setOffsetMin({0, 0});
            RTrans->setOffsetMax({0, -BarInset});
        } else if (device == 5 && landscape) {
            RTrans->setOffsetMin({top, 0});
            RTrans->setOffsetMax({-down, -BarInset});
        } else if (device == 5) {
            RTrans->setOffsetMin({0, 0});
            RTrans->setOffsetMax({0, -top});
        }
    }
    for (auto& item : format_Item) {
        if (!item) {
            continue;
        }
        if (landscape) {
            item->SetLandScape();
        } else {
            item->SetPotrait();
        }
    }
}
