/*
 * Holds the settings as groups: a switch, then one value per device class, where the suffix
 * _iPhoneX is read for class 5, _iPhoneTall for class 2 and _iPad for class 1. A value has no
 * effect until its switch is set. The handles name the targets, and a group whose target is empty
 * is skipped unless a fallback is noted.
 */
#pragma once
// Per-device overrides that a UI element's resource sets: size, offsets, pictures, scale, layout
// spacing and padding, grid cells and whether the element appears at all. Applied once, when the
// element starts, for the device class; nothing for an unclassified device.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
// Forward declarations are enough for the handles here; the source file includes the full types it
// works on.
class RectTransform;
class Image;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class GridLayoutGroup;
class LayoutElement;
}  // namespace engine

class autoSizeHandler : public engine::Component {
public:
    // Target of the position offsets and the scale; when empty, the component's own object is
    // used.
    engine::Handle<engine::Object> Trans;
    // Target of the sizes and side distances. When it is empty, a stretched grid is computed for a
    // width of 0.
    engine::Handle<engine::RectTransform> RTrans;
    // All receive the same picture; empty entries are skipped.
    std::vector<engine::Handle<engine::Image>> image;
    engine::Handle<engine::VerticalLayoutGroup> VLGroup;
    engine::Handle<engine::HorizontalLayoutGroup> HLGroup;
    engine::Handle<engine::GridLayoutGroup> GLGroup;
    engine::Handle<engine::LayoutElement> LE;

    // Independent switches: the axis left off keeps its current size.
    bool changeWidth = false, changeHeight = false;
    float theWidth_iPhoneX = 0, theWidth_iPhoneTall = 0, theWidth_iPad = 0;
    float theHeight_iPhoneX = 0, theHeight_iPhoneTall = 0, theHeight_iPad = 0;
    // Takes the canvas width and overrides changeWidth when both are set.
    bool isScreenWidth = false;
    bool changeSprite = false;
    std::string sprite_iPhoneX, sprite_iPhoneTall, sprite_iPad;
    bool changeSideDistance = false;
    engine::Vec2 Side_Min_iPhoneX, Side_Min_iPhoneTall, Side_Min_iPad;
    engine::Vec2 Side_Max_iPhoneX, Side_Max_iPhoneTall, Side_Max_iPad;
    // Added to the element's position, unlike the sizes, which replace it.
    bool changeOffsetLocationY = false;
    float offsetLocationY_iPhoneX = 0, offsetLocationY_iPhoneTall = 0, offsetLocationY_iPad = 0;
    bool changeOffsetLocationX = false;
    float offsetLocationX_iPhoneX = 0, offsetLocationX_iPhoneTall = 0, offsetLocationX_iPad = 0;
    bool changeSideDistanceHorizontal = false;
    float leftSide_iPhoneX = 0, leftSide_iPhoneTall = 0, leftSide_iPad = 0;
    float rightSide_iPhoneX = 0, rightSide_iPhoneTall = 0, rightSide_iPad = 0;
    bool changeSideDistanceVertical = false;
    float topSide_iPhoneX = 0, topSide_iPhoneTall = 0, topSide_iPad = 0;
    float downSide_iPhoneX = 0, downSide_iPhoneTall = 0, downSide_iPad = 0;
    bool changeScale = false;
    // The default of 1 means an unset class gets normal size, not zero.
    float theScale_iPhoneX = 1, theScale_iPhoneTall = 1, theScale_iPad = 1;
    bool changeVerticalLGGroupSpace = false;
    float VerticalLGGroupSpace_iPhoneX = 0, VerticalLGGroupSpace_iPhoneTall = 0,
          VerticalLGGroupSpace_iPad = 0;
    bool changeVerticalLGPadding = false;
    // Applied to left and right alike; top and bottom padding are left alone.
    int VerticalLGPadding_iPhoneX = 0, VerticalLGPadding_iPhoneTall = 0, VerticalLGPadding_iPad = 0;
    bool changeHorizontalLGGroupSpace = false;
    float HorizontalLGGroupSpace_iPhoneX = 0, HorizontalLGGroupSpace_iPhoneTall = 0,
          HorizontalLGGroupSpace_iPad = 0;
    bool changeHorizontalLGPadding = false;
    int HorizontalLGPadding_iPhoneX = 0, HorizontalLGPadding_iPhoneTall = 0,
        HorizontalLGPadding_iPad = 0;
    bool changeGridLG_Space = false;
    engine::Vec2 GridLG_Space_iPhoneX, GridLG_Space_iPhoneTall, GridLG_Space_iPad;
    // Read only while changeGridLG_Space is set. The cell size and column count below take effect
    // only when both of these switches are on.
    bool isStretchGridLG_Space = false;
    bool changeGridLG_CellWH = false;
    engine::Vec2 GridLG_WH_iPhoneX, GridLG_WH_iPhoneTall, GridLG_WH_iPad;
    bool changeGrid_ContraintCount = false;
    int GridLG_CC_iPhoneX = 0, GridLG_CC_iPhoneTall = 0, GridLG_CC_iPad = 0;
    bool changeLayout_Height = false;
    // No value for class 5, whose minimum height is not changed.
    float LayoutHeight_iPhoneTall = 0, LayoutHeight_iPad = 0;
    bool isChangeAppear = false;
    // A false value destroys the object on that class, but only while isChangeAppear is set.
    bool Appear_iPhoneX = true, Appear_iPhoneTall = true, Appear_iPad = true;

    /// The spacing that stretches columns of cellWidth across width; the given spacing when
    /// fewer than two columns leave no gap to stretch.
    static float StretchedSpacing(float width, float cellWidth, int columns, float spacing);

protected:
    void start() override;
};
