/*
 * Moves, shows, resizes, recolours or re-spaces one object, according to the options switched on.
 * A short while after start, TakeDeviceValues overwrites the default pairs with those of the
 * device class, and Apply then sets the side of the pairs that fits the screen. SetPotrait and
 * SetLandScape may also be called from outside; they use the pairs as they stand, so a call before
 * the delayed step still sees the defaults.
 */
#include "screens/Format_Item.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/RequiredParts.hpp"

namespace {

float pick(engine::Vec2 pair, int orientation) {
    return orientation == 0 ? pair.x : pair.y;
}

// Leaves the pair as it is when the device class has no value of its own, so the default stays in
// force.
void takeDeviceValue(engine::Vec2& pair, const engine::Vec2& iPhoneX,
                     const engine::Vec2& iPhoneTall, const engine::Vec2& iPad) {
    if (const auto* value =
            format_layout::ofDeviceClass(GameManager::TheDevice, iPhoneX, iPhoneTall, iPad)) {
        pair = *value;
    }
}

}  // namespace

// The returns end just the checks. Apply tests RTrans, GL and theText again before it uses them.
void Format_Item::awake() {
    // The grid and the label are needed only by the options that use them.
    if (!screen_parts::requireParts(*this, "Format_Item", {{"RTrans", RTrans}})) {
        return;
    }
    if (isChangeLayoutGroup && !screen_parts::requireParts(*this, "Format_Item", {{"GL", GL}})) {
        return;
    }
    if (isChangeTextColor) {
        screen_parts::requireParts(*this, "Format_Item", {{"theText", theText}});
    }
}

void Format_Item::start() {
    ObjectInSceenInfo::getTweener(StartDelaySeconds)->onComplete(this, [this] {
        TakeDeviceValues();
        if (format_layout::isLandscape()) {
            SetLandScape();
        } else {
            SetPotrait();
        }
    });
}

// Gated by the same flags as Apply. Show and the text colours have no device variants.
void Format_Item::TakeDeviceValues() {
    if (isChangeLocationX) {
        takeDeviceValue(LocationX, LocationX_iPhoneX, LocationX_iPhoneTall, LocationX_iPad);
    }
    if (isChangeLocationY) {
        takeDeviceValue(LocationY, LocationY_iPhoneX, LocationY_iPhoneTall, LocationY_iPad);
    }
    if (isChangeWidth) {
        takeDeviceValue(theWidth, theWidth_iPhoneX, theWidth_iPhoneTall, theWidth_iPad);
    }
    if (isChangeLayoutGroup) {
        takeDeviceValue(GridLayoutGroupSpacingX, GridLayoutGroupSpacingX_iPhoneX,
                        GridLayoutGroupSpacingX_iPhoneTall, GridLayoutGroupSpacingX_iPad);
        takeDeviceValue(GridLayoutGroupSpacingY, GridLayoutGroupSpacingY_iPhoneX,
                        GridLayoutGroupSpacingY_iPhoneTall, GridLayoutGroupSpacingY_iPad);
    }
}

void Format_Item::SetPotrait() {
    Apply(0);
}

void Format_Item::SetLandScape() {
    Apply(1);
}

void Format_Item::Apply(int orientation) {
    if (isChangeLocationX) {
        const engine::Vec3 p = object().localPosition();
        object().setLocalPosition({pick(LocationX, orientation), p.y, p.z});
    }
    if (isChangeLocationY) {
        // Read afresh, so the x set just above is kept.
        const engine::Vec3 p = object().localPosition();
        object().setLocalPosition({p.x, pick(LocationY, orientation), p.z});
    }
    if (isShow) {
        // Any value but 1 hides the object: {1, 0} shows it in portrait and hides it in landscape.
        object().setActive(Show[static_cast<size_t>(orientation)] == 1);
    }
    if (isChangeWidth && RTrans) {
        RTrans->setWidth(pick(theWidth, orientation));
    }
    if (isChangeTextColor && theText) {
        theText->setColor(orientation == 0 ? text_color_vertical : text_color_horizontal);
    }
    if (isChangeLayoutGroup && GL) {
        GL->spacing = {pick(GridLayoutGroupSpacingX, orientation),
                       pick(GridLayoutGroupSpacingY, orientation)};
    }
}
