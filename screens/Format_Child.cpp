/*
 * Apply() insets the rectangle by the page manager's side, top and bottom distances, first from a
 * tween's completion after start() and later through the size listener. In landscape the distances
 * turn with the layout: the top one moves to the left edge, the bottom one to the right, and the
 * side one to the top and bottom.
 */
#include "screens/Format_Child.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/UIController.hpp"

void Format_Child::start() {
    ObjectInSceenInfo::getTweener(0)->onComplete(this, [this] { Apply(); });
    if (RTrans) {
        listener_ = RTrans->addSizeChangedListener(engine::boundTo(this, [this] {
            format_layout::relayoutOnSizeChange(*this, canSet, missedChange_, [this] { Apply(); });
        }));
    }
}

void Format_Child::onDestroy() {
    // A listener_ of 0 means that none was registered.
    if (RTrans && listener_ != 0) {
        RTrans->removeSizeChangedListener(listener_);
    }
}

void Format_Child::Apply() {
    if (!RTrans) {
        return;
    }
    const UIController* ui = UIController::me.get();
    // Without a manager all three distances are 0, so the offsets are zero as well.
    sideDistance = ifSideDistanceZero || ui == nullptr ? 0 : ui->SideDistance;
    const float s = sideDistance;
    const float t = ui != nullptr ? ui->TopDistance : 0;
    const float b = ui != nullptr ? ui->DownDistance : 0;
    const bool landscape = format_layout::isLandscape();
    engine::Vec2 lowerLeft;
    engine::Vec2 upperRight;
    switch (Type) {
        case TopBarOnly:
            // The upper right offsets are negative because they point inwards. In portrait, with
            // side 20 and top 50, the lower left is (20, 0) and the upper right (-20, -50).
            lowerLeft = landscape ? engine::Vec2{t, s} : engine::Vec2{s, 0};
            upperRight = landscape ? engine::Vec2{0, -s} : engine::Vec2{-s, -t};
            break;
        case BottomBarOnly:
            lowerLeft = landscape ? engine::Vec2{0, s} : engine::Vec2{s, b};
            // Only in landscape does this type take just a share of the bottom distance; the
            // default case uses all of it.
            upperRight =
                landscape ? engine::Vec2{-b * LandscapeBottomShare, -s} : engine::Vec2{-s, 0};
            break;
        default:
            lowerLeft = landscape ? engine::Vec2{t, s} : engine::Vec2{s, b};
            upperRight = landscape ? engine::Vec2{-b, -s} : engine::Vec2{-s, -t};
            break;
    }
    RTrans->setOffsetMin(lowerLeft);
    RTrans->setOffsetMax(upperRight);
}
