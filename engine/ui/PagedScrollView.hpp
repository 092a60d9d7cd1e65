#pragma once
// A horizontal row of equal pages dragged sideways that settles on one page at a time.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

class RectTransform;

class PagedScrollView : public Component, public PointerReceiver {
public:
    /// The moving row of pages; its children are the pages, left to right.
    Handle<RectTransform> content;
    /// Width of one page in content units; 0: the view's own width.
    float pageWidth = 0;
    /// Seconds the settling move takes.
    float settleDuration = 0.25f;
    /// A swipe faster than this (units a second) turns the page even when it moved little.
    float swipeSpeed = 800;

    int pageCount() const;
    int currentPage() const { return page_; }
    /// Shows the page at once, without a move or the changed event.
    void setCurrentPage(int page);
    void nextPage();
    void previousPage();
    /// Moves to the page with the settling move.
    void goToPage(int page);
    float effectivePageWidth() const;

    /// A drag began; the page changed (with the new page); a settling move ended.
    Listeners<> onMoveStart;
    Listeners<int> onPageChanged;
    Listeners<int> onMoveEnd;

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag; }
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;

protected:
    void onDestroy() override;

private:
    float contentX() const;
    void setContentX(float x);
    float unitsPerPixel() const;

    int page_ = 0;
    float dragStartX_ = 0;
    double dragStartTime_ = 0;
    float pointerStartX_ = 0;
    TweenRef settle_;
};

}  // namespace engine
