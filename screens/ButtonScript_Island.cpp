/*
 * The whole look follows from one number, the item's distance from the carousel's middle.
 * changeView() turns it into size, icon transparency, sideways pull, backdrop size, overall
 * transparency and bar height, mostly by straight ramps between two limits. It has to be called
 * again whenever the item or the middle moves. start() may raise maxScale first, which the size
 * ramp then uses.
 */
#include "screens/ButtonScript_Island.hpp"

#include <cmath>

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/RequiredParts.hpp"

void ButtonScript_Island::awake() {
    // lockGO is left out: the carousel shows it, and only the islands have one.
    screen_parts::requireParts(*this, "ButtonScript_Island",
                               {{"Canvas_view", Canvas_view},
                                {"Trans_view", Trans_view},
                                {"Trans_blueback", Trans_blueback},
                                {"barTrans", barTrans}});
}

void ButtonScript_Island::start() {
    // Phones show fewer items at once, so the middle one may grow a little more.
    if (GameManager::TheDevice == ObjectInSceenInfo::iPhoneTall) {
        maxScale = 1.1f;
    }
}

void ButtonScript_Island::changeView(float middleX) {
    // These three are written on every call, so other values given to them do not last on these
    // two devices.
    if (GameManager::TheDevice == ObjectInSceenInfo::iPad ||
        GameManager::TheDevice == ObjectInSceenInfo::iPhoneTall) {
        offsetStartX = 150;
        min_alphaDistance = 500;
        max_alphaDistance = 530;
    }
    const float signedDistance = object().position().x - middleX;
    const float d = std::fabs(signedDistance);
    distance_from_screenMiddle = d;

    // With maxScale 1 the size is 1 in the middle, 0.875 at distance 100 and 0.75 from 200 on, so
    // there is no jump at the edge of the range.
    myScale = d < scaleRange ? (scaleRange - d) * (maxScale - minScale) / scaleRange + minScale
                             : minScale;
    // The colour icon is full in the middle, half visible at distance 50 and gone from 100 on.
    myIconAlpha = d < iconRange ? (iconRange - d) / iconRange : 0;
    if (CG_colorIcon) {
        CG_colorIcon->alpha = myIconAlpha;
    }
    if (Trans_view) {
        Trans_view->setLocalScale({myScale, myScale, 1});
        float pull = 0;
        // The pull goes towards the middle and grows with the distance past offsetStartX: an item
        // 250 to the right shifts by (250 - 150) * -0.275 = -27.5, and one on the left by the same
        // amount the other way.
        if (d > offsetStartX) {
            pull = (d - offsetStartX) * (signedDistance > 0 ? -0.275f : 0.275f);
        }
        Trans_view->setLocalPosition({pull, 0, 0});
    }

    if (d < bluebackNear) {
        blueback_Scale = 1;
    } else if (d > bluebackFar) {
        blueback_Scale = 0;
    } else {
        // The ramp runs from 1 at distance 50 through 0.65 at 105 to 0.3 at 160; beyond that the
        // backdrop vanishes at once instead of shrinking further.
        blueback_Scale = (bluebackFar - d) * (1 - minBluebackScale) / (bluebackFar - bluebackNear) +
                         minBluebackScale;
    }
    if (Trans_blueback) {
        Trans_blueback->setLocalScale({blueback_Scale, blueback_Scale, 1});
    }

    if (d < min_alphaDistance) {
        myAlpha = 1;
    } else if (d > max_alphaDistance) {
        myAlpha = 0;
    } else {
        // With limits 500 and 530 an item at 515 is half transparent. The limits must differ,
        // since their difference is the divisor.
        myAlpha = (max_alphaDistance - d) / (max_alphaDistance - min_alphaDistance);
    }
    if (Canvas_view) {
        Canvas_view->alpha = myAlpha;
    }

    if (barTrans) {
        if (d < min_barDistance) {
            mybarY = mybarY_range;
            barTrans->setActive(true);
        } else if (d > max_barDistance) {
            mybarY = 0;
            barTrans->setActive(false);
        } else {
            // With the default limits, distance 67.5 is halfway and gives 65 * 17.5 / 35 = 32.5.
            mybarY = mybarY_range * (max_barDistance - d) / (max_barDistance - min_barDistance);
            barTrans->setActive(true);
        }
        barTrans->setLocalPosition({0, mybarY, 0});
    }
}
