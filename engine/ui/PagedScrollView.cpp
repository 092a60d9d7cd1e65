/*
 * Slides the content sideways so that page n rests at x = -n * page width. A drag moves the
 * content directly; its end picks a page and goToPage starts a tween there. At most one such tween
 * is held in settle_, and it is killed before anything else moves the content.
 */
#include "engine/ui/PagedScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace engine {

int PagedScrollView::pageCount() const {
    // At least 1 even without content, so clamping to pageCount() - 1 never gets an upper bound
    // below 0.
    return content ? std::max(1, content->object().childCount()) : 1;
}

float PagedScrollView::effectivePageWidth() const {
    return pageWidth > 0 ? pageWidth : RectTransform::of(object()).rect().width;
}

float PagedScrollView::contentX() const {
    return content ? content->anchoredPosition().x : 0;
}

void PagedScrollView::setContentX(float x) {
    if (content) {
        content->setAnchoredPosition({x, content->anchoredPosition().y});
    }
}

float PagedScrollView::unitsPerPixel() const {
    // At a scale of 2, a pointer move of 10 pixels is 5 content units.
    const float scale = object().lossyScale().x;
    return scale != 0 ? 1 / scale : 1;
}

void PagedScrollView::setCurrentPage(int page) {
    // A tween left running would move the content away from the page set below.
    if (settle_) {
        settle_->kill();
        settle_.reset();
    }
    page_ = std::clamp(page, 0, pageCount() - 1);
    setContentX(-page_ * effectivePageWidth());
}

void PagedScrollView::nextPage() {
    goToPage(page_ + 1);
}
void PagedScrollView::previousPage() {
    goToPage(page_ - 1);
}

void PagedScrollView::goToPage(int page) {
    page = std::clamp(page, 0, pageCount() - 1);
    // An unchanged page still gets the move below, which brings the content back after a short
    // drag; only the changed event is skipped.
    const bool changed = page != page_;
    page_ = page;
    if (changed) {
        onPageChanged.invoke(page_);
    }
    if (settle_) {
        settle_->kill();
    }
    if (!content) {
        return;
    }
    Handle<PagedScrollView> self(this);
    settle_ = UiTweens::anchorPosX(content.get(), -page_ * effectivePageWidth(), settleDuration);
    settle_->onComplete([self] {
        if (self) {
            self->onMoveEnd.invoke(self->page_);
        }
    });
}

void PagedScrollView::onBeginDrag(PointerEvent& event) {
    if (settle_) {
        settle_->kill();
        settle_.reset();
    }
    dragStartX_ = contentX();
    pointerStartX_ = event.position.x;
    dragStartTime_ = Time::time();
    onMoveStart.invoke();
}

void PagedScrollView::onDrag(PointerEvent& event) {
    const float maxX = 0;
    const float minX = -(pageCount() - 1) * effectivePageWidth();
    float x = dragStartX_ + (event.position.x - pointerStartX_) * unitsPerPixel();
    // Past the first or last page the row follows the finger at half speed.
    if (x > maxX) {
        x = maxX + (x - maxX) / 2;
    } else if (x < minX) {
        // With three pages of 400, minX is -800, so a drag to -900 shows -850.
        x = minX + (x - minX) / 2;
    }
    setContentX(x);
}

void PagedScrollView::onEndDrag(PointerEvent& event) {
    const float width = effectivePageWidth();
    const float moved = (event.position.x - pointerStartX_) * unitsPerPixel();
    // The floor of a millisecond avoids dividing by zero when a drag starts and ends in the same
    // frame.
    const double elapsed = std::max(1e-3, Time::time() - dragStartTime_);
    int target = width > 0 ? static_cast<int>(std::lround(-contentX() / width)) : page_;
    // Applies only when rounding stayed on the same page, so a fast drag past halfway doesn't turn
    // an extra one. Moving -100 units in 0.1 seconds is 1000 a second, above 800, and goes to the
    // next page; goToPage clamps at the ends.
    if (std::abs(moved) / elapsed > swipeSpeed && target == page_) {
        target += moved < 0 ? 1 : -1;
    }
    goToPage(target);
}

void PagedScrollView::onDestroy() {
    if (settle_) {
        settle_->kill();
    }
}

}  // namespace engine
