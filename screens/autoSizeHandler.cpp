/*
 * Runs through a UI element's overrides in a single pass of start: after the class check,
 * forDevice picks one of three values for a switched-on setting and the result is written straight
 * to the target. The order of steps matters. Sizes and side distances come first, since the
 * stretched grid spacing measures the width they leave, and the removal of the object comes last.
 * GameManager::TheDevice must hold its class before start runs, because later changes are not
 * followed.
 */
#include "screens/autoSizeHandler.hpp"

#include <optional>

#include "data/GameManager.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "screens/UIController.hpp"

namespace {

/// The value of the device class, none for an unclassified device.
template <class T>
std::optional<T> forDevice(const T& longPhone, const T& phone, const T& tablet) {
    switch (GameManager::TheDevice) {
        case 5:
            return longPhone;
        case 2:
            return phone;
        case 1:
            return tablet;
        default:
            return std::nullopt;
    }
}

}  // namespace

// With width 1000 and 5 columns of 180, the cells take 900 and the remaining 100 is shared by 4
// gaps, giving 25. Cells wider than the width in total give a negative spacing, so they overlap: 4
// columns of 300 in 900 give -100.
float autoSizeHandler::StretchedSpacing(float width, float cellWidth, int columns, float spacing) {
    if (columns < 2) {
        return spacing;
    }
    return (width - cellWidth * static_cast<float>(columns)) / static_cast<float>(columns - 1);
}

void autoSizeHandler::start() {
    // This check is what makes the unchecked * on forDevice's results valid below. A class let
    // through here must also have a case in forDevice, or an empty optional would be dereferenced.
    if (GameManager::TheDevice != 5 && GameManager::TheDevice != 2 && GameManager::TheDevice != 1) {
        return;
    }
    engine::RectTransform* rect = RTrans.get();
    // Position and scale fall back to this component's own object. RTrans has no such fallback, so
    // without it the size and side steps are skipped.
    engine::Object* trans = Trans ? Trans.get() : &object();

    if (rect != nullptr && (changeWidth || changeHeight)) {
        const float w = *forDevice(theWidth_iPhoneX, theWidth_iPhoneTall, theWidth_iPad);
        const float h = *forDevice(theHeight_iPhoneX, theHeight_iPhoneTall, theHeight_iPad);
        // The current size fills in the axis that is not switched on: a 500 by 80 element with
        // only changeWidth set to 300 becomes 300 by 80.
        const engine::Rect r = rect->rect();
        rect->setSize({changeWidth ? w : r.width, changeHeight ? h : r.height});
    }
    if (rect != nullptr && isScreenWidth) {
        engine::Log::debug("screen width " + std::to_string(engine::Platform::screenWidth()));
        // Comes after the size step, so the canvas width wins over theWidth. The canvas's own
        // width is used, not the logged screen width; with no controller or canvas the width stays
        // as it was.
        if (UIController::me && UIController::me->CANVAS) {
            rect->setWidth(UIController::me->CANVAS->size().x);
        }
    }
    if (changeSprite) {
        const std::string picture = *forDevice(sprite_iPhoneX, sprite_iPhoneTall, sprite_iPad);
        for (const auto& img : image) {
            if (img) {
                img->picture = picture;
            }
        }
    }
    if (rect != nullptr && changeSideDistance) {
        rect->setOffsetMin(*forDevice(Side_Min_iPhoneX, Side_Min_iPhoneTall, Side_Min_iPad));
        rect->setOffsetMax(*forDevice(Side_Max_iPhoneX, Side_Max_iPhoneTall, Side_Max_iPad));
    }
    if (changeOffsetLocationY) {
        auto p = trans->localPosition();
        // The offset is added to the present place, so it must be applied only once: -20 with an
        // offset of 15 becomes -5, and a second pass would give 10.
        p.y +=
            *forDevice(offsetLocationY_iPhoneX, offsetLocationY_iPhoneTall, offsetLocationY_iPad);
        trans->setLocalPosition(p);
    }
    if (changeOffsetLocationX) {
        // The position is read afresh, which keeps a vertical shift made just above.
        auto p = trans->localPosition();
        p.x +=
            *forDevice(offsetLocationX_iPhoneX, offsetLocationX_iPhoneTall, offsetLocationX_iPad);
        trans->setLocalPosition(p);
    }
    if (rect != nullptr && changeSideDistanceHorizontal) {
        rect->setOffsetMin(
            {*forDevice(leftSide_iPhoneX, leftSide_iPhoneTall, leftSide_iPad), rect->rect().y});
        rect->setOffsetMax({*forDevice(rightSide_iPhoneX, rightSide_iPhoneTall, rightSide_iPad),
                            rect->rect().yMax()});
    }
    if (rect != nullptr && changeSideDistanceVertical) {
        rect->setOffsetMin(
            {rect->rect().x, *forDevice(downSide_iPhoneX, downSide_iPhoneTall, downSide_iPad)});
        rect->setOffsetMax(
            {rect->rect().xMax(), *forDevice(topSide_iPhoneX, topSide_iPhoneTall, topSide_iPad)});
    }
    if (changeScale) {
        const float s = *forDevice(theScale_iPhoneX, theScale_iPhoneTall, theScale_iPad);
        // Replaces the scale instead of multiplying it, with depth fixed at 1.
        trans->setLocalScale({s, s, 1});
    }
    if (VLGroup && changeVerticalLGGroupSpace) {
        VLGroup->spacing = *forDevice(VerticalLGGroupSpace_iPhoneX, VerticalLGGroupSpace_iPhoneTall,
                                      VerticalLGGroupSpace_iPad);
    }
    if (VLGroup && changeVerticalLGPadding) {
        const auto pad = static_cast<float>(*forDevice(
            VerticalLGPadding_iPhoneX, VerticalLGPadding_iPhoneTall, VerticalLGPadding_iPad));
        VLGroup->padding.left = pad;
        VLGroup->padding.right = pad;
    }
    if (HLGroup && changeHorizontalLGGroupSpace) {
        HLGroup->spacing =
            *forDevice(HorizontalLGGroupSpace_iPhoneX, HorizontalLGGroupSpace_iPhoneTall,
                       HorizontalLGGroupSpace_iPad);
    }
    if (HLGroup && changeHorizontalLGPadding) {
        const auto pad = static_cast<float>(*forDevice(
            HorizontalLGPadding_iPhoneX, HorizontalLGPadding_iPhoneTall, HorizontalLGPadding_iPad));
        HLGroup->padding.left = pad;
        HLGroup->padding.right = pad;
    }
    if (GLGroup && changeGridLG_Space) {
        engine::Vec2 space =
            *forDevice(GridLG_Space_iPhoneX, GridLG_Space_iPhoneTall, GridLG_Space_iPad);
        // Only the horizontal gap is stretched; space.y keeps the device's value. The cell width
        // comes from the device's own setting because cellSize on the group is assigned further
        // down.
        if (isStretchGridLG_Space) {
            const engine::Vec2 cell =
                *forDevice(GridLG_WH_iPhoneX, GridLG_WH_iPhoneTall, GridLG_WH_iPad);
            const float width = rect != nullptr ? rect->rect().width : 0;
            space.x = StretchedSpacing(width, cell.x, GLGroup->constraintCount, space.x);
        }
        GLGroup->spacing = space;
        if (isStretchGridLG_Space && changeGridLG_CellWH) {
            GLGroup->cellSize = *forDevice(GridLG_WH_iPhoneX, GridLG_WH_iPhoneTall, GridLG_WH_iPad);
        }
        if (isStretchGridLG_Space && changeGrid_ContraintCount) {
            GLGroup->constraintCount =
                *forDevice(GridLG_CC_iPhoneX, GridLG_CC_iPhoneTall, GridLG_CC_iPad);
        }
    }
    // Class 5 has no height of its own and keeps the group's present minimum. With the check at
    // the top, anything other than 2 here is class 1.
    if (LE && changeLayout_Height && GameManager::TheDevice != 5) {
        LE->minHeight = GameManager::TheDevice == 2 ? LayoutHeight_iPhoneTall : LayoutHeight_iPad;
    }
    // Removes the component's own object even when Trans points elsewhere. It stays the last step
    // so that nothing touches the object afterwards.
    if (isChangeAppear && !*forDevice(Appear_iPhoneX, Appear_iPhoneTall, Appear_iPad)) {
        engine::Object::destroy(&object());
    }
}
