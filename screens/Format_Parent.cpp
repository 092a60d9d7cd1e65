/*
 * Insets a rect so that it covers its share of a reference length and leaves the rest to its
 * neighbour. The first tween step after start picks the device's ratio and lays out; later size
 * changes reach Apply through the shared guard. Apply reads the size and the orientation again but
 * keeps the ratio.
 */
#include "screens/Format_Parent.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/UIController.hpp"

void Format_Parent::start() {
    ObjectInSceenInfo::getTweener(0)->onComplete(this, [this] {
        if (UIController::me) {
            theSize = UIController::me->TheLargerSize;
        }
        if (const auto* ratio = format_layout::ofDeviceClass(GameManager::TheDevice, Ratio_iPhoneX,
                                                             Ratio_iPhoneTall, Ratio_iPad)) {
            Ratio = *ratio;
        }
        Apply();
    });
    if (RTrans) {
        listener_ = RTrans->addSizeChangedListener(engine::boundTo(this, [this] {
            format_layout::relayoutOnSizeChange(*this, canSet, missedChange_, [this] { Apply(); });
        }));
    }
}

void Format_Parent::onDestroy() {
    // listener_ stays 0 when start had no RTrans to listen to.
    if (RTrans && listener_ != 0) {
        RTrans->removeSizeChangedListener(listener_);
    }
}

void Format_Parent::Apply() {
    if (!RTrans) {
        return;
    }
    if (UIController::me) {
        theSize = UIController::me->TheLargerSize;
    }
    const bool landscape = format_layout::isLandscape();
    // With theSize 2400 and 5 twelfths, the panel takes 1000 and rest is 1400, so a first panel in
    // landscape gets an upper right of (-1400, 0). Its neighbour needs 7 twelfths to fill the gap.
    const float r = landscape ? Ratio.y : Ratio.x;
    // What the other panel takes.
    const float rest = theSize - theSize * r / Twelfths;
    engine::Vec2 lowerLeft{0, 0};
    engine::Vec2 upperRight{0, 0};
    if (Type == FirstPanel) {
        if (landscape) {
            upperRight = {-rest, 0};
        } else {
            lowerLeft = {0, rest};
        }
    } else if (Type == SecondPanel) {
        if (landscape) {
            lowerLeft = {rest, 0};
        } else {
            upperRight = {0, -rest};
        }
    }
    RTrans->setOffsetMin(lowerLeft);
    RTrans->setOffsetMax(upperRight);
}
