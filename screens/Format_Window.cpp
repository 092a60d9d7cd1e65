/*
 * Gathers the orientation items below an object and turns them together. The list is built once in
 * start, replacing whatever it held, so items added later are not picked up. Size changes of the
 * object's own rect reach Apply through the shared guard.
 */
#include "screens/Format_Window.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/Object.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Format_Item.hpp"
#include "screens/Format_Layout.hpp"

void Format_Window::start() {
    format_Item.clear();
    for (Format_Item* item : object().getComponentsInChildren<Format_Item>(true)) {
        format_Item.emplace_back(item);
    }
    // Longer than Format_Item's 0.03 s, so items starting along with the window have their device
    // values by then.
    ObjectInSceenInfo::getTweener(StartDelaySeconds)->onComplete(this, [this] { Apply(); });
    rect_ = &engine::RectTransform::of(object());
    listener_ = rect_->addSizeChangedListener(engine::boundTo(this, [this] {
        format_layout::relayoutOnSizeChange(*this, canSet, missedChange_, [this] { Apply(); });
    }));
}

void Format_Window::onDestroy() {
    if (rect_ && listener_ != 0) {
        rect_->removeSizeChangedListener(listener_);
    }
}

void Format_Window::Apply() {
    const bool landscape = format_layout::isLandscape();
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
