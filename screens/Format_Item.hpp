#pragma once
// One element's portrait and landscape values, per option and device class: position, shown or
// hidden, width, grid spacing and text colour. Each pair holds the portrait value in x and the
// landscape value in y. It lays itself out once when it starts; a window or tool bar that holds
// it lays it out again when the screen turns.

#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace engine {
class GridLayoutGroup;
class Label;
class RectTransform;
}  // namespace engine

class Format_Item : public engine::Component {
public:
    static constexpr float StartDelaySeconds = 0.03f;

    engine::Handle<engine::RectTransform> RTrans;

    bool isChangeLocationX = false;
    engine::Vec2 LocationX, LocationX_iPhoneX, LocationX_iPhoneTall, LocationX_iPad;
    bool isChangeLocationY = false;
    engine::Vec2 LocationY, LocationY_iPhoneX, LocationY_iPhoneTall, LocationY_iPad;
    bool isShow = false;
    /// Portrait then landscape; 1 shows the element.
    std::array<int, 2> Show{1, 1};
    bool isChangeWidth = false;
    engine::Vec2 theWidth, theWidth_iPhoneX, theWidth_iPhoneTall, theWidth_iPad;
    bool isChangeLayoutGroup = false;
    engine::Handle<engine::GridLayoutGroup> GL;
    engine::Vec2 GridLayoutGroupSpacingX, GridLayoutGroupSpacingX_iPhoneX,
        GridLayoutGroupSpacingX_iPhoneTall, GridLayoutGroupSpacingX_iPad;
    engine::Vec2 GridLayoutGroupSpacingY, GridLayoutGroupSpacingY_iPhoneX,
        GridLayoutGroupSpacingY_iPhoneTall, GridLayoutGroupSpacingY_iPad;
    bool isChangeTextColor = false;
    engine::Handle<engine::Label> theText;
    engine::Color text_color_vertical, text_color_horizontal;

    void SetPotrait();
    void SetLandScape();

protected:
    void awake() override;
    void start() override;

private:
    void TakeDeviceValues();
    /// Index 0 applies the portrait values, 1 the landscape ones.
    void Apply(int orientation);
};
