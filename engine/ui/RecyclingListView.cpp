/*
 * Shows a long list through a small set of row objects. fill() works out from the scroll offset
 * which indices are in view, returns other rows to a pool, asks the provider for those it lacks,
 * and places them. heights_ has one entry for each index: -1 until measured, then the row's
 * height, or 0 where the provider gave no row. Row positions and the content height are sums over
 * these entries, with one shared estimate for unmeasured rows. update() calls fill() itself, so
 * scrolling needs no event to bring in rows.
 */
#include "engine/ui/RecyclingListView.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine {

RectTransform* RecyclingListView::content() const {
    return scroll ? scroll->content.get() : nullptr;
}

void RecyclingListView::setUp(int count, RowProvider provider) {
    provider_ = std::move(provider);
    for (auto& s : shown_) {
        if (s.row) {
            recycle(s.row.get());
        }
    }
    shown_.clear();
    // Emptied so that the resize in setCount() marks each index as unmeasured; a resize alone
    // would keep the old list's heights. The pool stays, so its rows can serve the new list.
    heights_.clear();
    count_ = 0;
    if (RectTransform* c = content()) {
        // With anchors and pivot at the top, the content's anchored y is the distance scrolled
        // down, which contentOffset() returns.
        c->setAnchors({0, 1}, {1, 1});
        c->setPivot({0.5f, 1});
        c->setAnchoredPosition({0, 0});
    }
    setCount(count);
}

void RecyclingListView::setCount(int count) {
    count_ = std::max(0, count);
    heights_.resize(static_cast<size_t>(count_), -1);
    // Rows past the new end leave here because fill() may return before it prunes anything, and
    // layoutNow() uses their index into heights_.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->index >= count_ && it->row) {
            recycle(it->row.get());
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    fill();
}

ListViewRow* RecyclingListView::newRow(const std::string& templateName) {
    auto& pool = pool_[templateName];
    while (!pool.empty()) {
        Handle<ListViewRow> row = pool.back();
        pool.pop_back();
        // A pooled row may have been destroyed in the meantime; its handle is dropped and the next
        // one tried.
        if (row && !row->object().isDestroying()) {
            row->object().setActive(true);
            return row.get();
        }
    }
    RectTransform* c = content();
    if (c == nullptr) {
        Log::error("list view without content: " + object().name());
        return nullptr;
    }
    Object* instance = ResourceCatalog::instantiate(templateName, &c->object());
    if (instance == nullptr) {
        return nullptr;
    }
    auto* row = instance->getComponent<ListViewRow>();
    if (row == nullptr) {
        row = instance->addComponent<ListViewRow>();
    }
    // recycle() files the row under this name, so it must equal the key looked up above.
    row->templateName = templateName;
    return row;
}

void RecyclingListView::recycle(ListViewRow* row) {
    row->itemIndex = -1;
    row->object().setActive(false);
    pool_[row->templateName].emplace_back(row);
}

// The index must lie within 0 to count_ - 1. A stored 0 is a real height; just the negative mark
// brings in the estimate.
float RecyclingListView::heightOf(int index) const {
    const float h = heights_[static_cast<size_t>(index)];
    return h < 0 ? estimatedHeight_ : h;
}

// Adds up the rows before index, each with its spacing. With padding 10, heights 50 and 70 and
// spacing 5, rowTop(2) is 10 + 55 + 75 = 140. An index at or past count_ gives the end of the
// list, including a spacing after the last row.
float RecyclingListView::rowTop(int index) const {
    float top = paddingTop;
    for (int i = 0; i < index && i < count_; ++i) {
        top += heightOf(i) + spacing;
    }
    return top;
}

std::pair<float, float> RecyclingListView::rowEdges(int index) const {
    const float top = rowTop(index);
    return {top, top + (index >= 0 && index < count_ ? heightOf(index) : 0)};
}

float RecyclingListView::contentOffset() const {
    RectTransform* c = content();
    return c != nullptr ? c->anchoredPosition().y : 0;
}

float RecyclingListView::viewHeight() const {
    if (!scroll) {
        return 0;
    }
    RectTransform* view =
        scroll->viewport ? scroll->viewport.get() : &RectTransform::of(scroll->object());
    return view->rect().height;
}

ListViewRow* RecyclingListView::shownRow(int index) const {
    for (auto& s : shown_) {
        if (s.index == index) {
            return s.row.get();
        }
    }
    return nullptr;
}

ListViewRow* RecyclingListView::shownRowAt(int position) const {
    if (position < 0 || position >= shownCount()) {
        return nullptr;
    }
    return shown_[static_cast<size_t>(position)].row.get();
}

// Rows hang from the content's top edge and stretch to its width. As y points up, a row top of 140
// becomes an anchored y of -140.
void RecyclingListView::place(ListViewRow& row, int index) {
    auto& rect = RectTransform::of(row.object());
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, rect.sizeDelta().y});
    rect.setAnchoredPosition({0, -rowTop(index)});
}

void RecyclingListView::resizeContent() {
    if (RectTransform* c = content()) {
        // Takes off the spacing that rowTop() adds after the last row: 140 - 5 + 10 = 145 for a
        // bottom padding of 10.
        const float total = rowTop(count_) - (count_ > 0 ? spacing : 0) + paddingBottom;
        c->setSizeDelta({c->sizeDelta().x, std::max(0.0f, total)});
    }
}

void RecyclingListView::fill() {
    if (!provider_ || content() == nullptr) {
        return;
    }
    const float top = contentOffset();
    const float bottom = top + viewHeight();
    // Measuring a new row can push later rows down, so settle the range a few times.
    for (int pass = 0; pass < 3; ++pass) {
        // If no row is in view these values stay, so the loop below asks for none and the shown
        // rows go back to the pool.
        int first = count_;
        int last = -1;
        float rowStart = paddingTop;
        for (int i = 0; i < count_ && rowStart < bottom; ++i) {
            // A row counts when its lower edge is below the view's top. For a view from 100 to 300
            // and rows 50 high without spacing, that gives indices 2 to 5.
            if (rowStart + heightOf(i) > top) {
                first = std::min(first, i);
                last = i;
            }
            rowStart += heightOf(i) + spacing;
        }
        // Rows that left the view go back to the pool before new ones are asked for.
        std::erase_if(shown_, [&](Shown& s) {
            // An entry whose row object is gone is dropped too, so the provider is asked for that
            // index again.
            if (s.row && s.index >= first && s.index <= last) {
                return false;
            }
            if (s.row) {
                recycle(s.row.get());
            }
            return true;
        });
        bool measuredNew = false;
        for (int i = first; i <= last; ++i) {
            // A height of 0 marks an index the provider left empty; it is not asked for again
            // while that entry stands.
            if (shownRow(i) != nullptr || heights_[static_cast<size_t>(i)] == 0) {
                continue;
            }
            ListViewRow* row = provider_(*this, i);
            if (row == nullptr) {
                heights_[static_cast<size_t>(i)] = 0;
                measuredNew = true;
                continue;
            }
            row->itemIndex = i;
            const float measured = RectTransform::of(row->object()).rect().height;
            if (!measuredAny_) {
                measuredAny_ = true;  // unmeasured rows are taken to be like the first
                // The floor of 1 matters when there is no spacing: with unmeasured rows of no
                // height, rowStart would stand still and take in any number of them.
                estimatedHeight_ = std::max(1.0f, measured);
            }
            // Compared before the entry is overwritten, while heightOf(i) still gives the old
            // height or the estimate. A difference moves the rows below, so the range is worked
            // out again.
            measuredNew = measuredNew || measured != heightOf(i);
            heights_[static_cast<size_t>(i)] = measured;
            shown_.push_back({i, row});
        }
        if (!measuredNew) {
            break;
        }
    }
    // New rows were appended, so sorting restores the order shownRowAt() relies on. The rows
    // already shown are placed again as well, since a new height moves those after it.
    std::sort(shown_.begin(), shown_.end(),
              [](const Shown& a, const Shown& b) { return a.index < b.index; });
    for (auto& s : shown_) {
        if (s.row) {
            place(*s.row, s.index);
        }
    }
    resizeContent();
}

void RecyclingListView::jumpTo(int index, float offset) {
    RectTransform* c = content();
    if (c == nullptr || count_ == 0) {
        return;
    }
    index = std::clamp(index, 0, count_ - 1);
    if (scroll) {
        // Remaining speed would carry the list off the target in later frames.
        scroll->stopMovement();
    }
    // Rows above the target may be unmeasured: measure by laying out twice.
    for (int pass = 0; pass < 2; ++pass) {
        const float total = rowTop(count_) + paddingBottom;
        // Keeps the target within the scrollable range: a row top of 500 with offset 50 asks for
        // 450, but a total of 600 in a view of 300 allows 300. Content shorter than the view stays
        // at 0.
        const float y =
            std::clamp(rowTop(index) - offset, 0.0f, std::max(0.0f, total - viewHeight()));
        c->setAnchoredPosition({c->anchoredPosition().x, y});
        fill();
    }
}

void RecyclingListView::refreshAllShown() {
    for (auto& s : shown_) {
        if (s.row) {
            recycle(s.row.get());
        }
    }
    // The rows are in the pool by now, so a provider that uses newRow() can get the same objects
    // back.
    shown_.clear();
    fill();
}

void RecyclingListView::layoutNow() {
    for (auto& s : shown_) {
        if (s.row) {
            // fill() measures a row just when it is made, so a later change of height has to be
            // recorded here first.
            heights_[static_cast<size_t>(s.index)] =
                RectTransform::of(s.row->object()).rect().height;
        }
    }
    fill();
}

void RecyclingListView::update() {
    fill();
    onFrame.invoke();
}

}  // namespace engine
