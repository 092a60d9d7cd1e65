/*
 * Lets the inherited list update run first, then spends the resetPOS countdown on extra layout
 * passes.
 */
#include "screens/LoopListView.hpp"

#include <utility>

void LoopListView::setUp(int count, RowProvider provider) {
    setUp_ = true;
    RecyclingListView::setUp(count, std::move(provider));
}

void LoopListView::TovoRefreshAllShownItem() {
    refreshAllShown();
    // A call during a running countdown starts it again at five.
    resetPOS = RelayoutFrames;
}

void LoopListView::update() {
    RecyclingListView::update();
    if (setUp_ && resetPOS >= 1) {
        --resetPOS;
        if (resetPOS == RefreshAgainAt) {
            refreshAllShown();
        }
        layoutNow();
    }
}
