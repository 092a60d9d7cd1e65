#include "learning/ScrollToSelected.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"

namespace {

/// How close (content units) the row must be to its band before the follower lets go.
constexpr float kSettled = 0.1f;
/// The band's lower edge stands this many row heights above the view's bottom, so the rows
/// that follow the spoken one are in view too.
constexpr float kRowsBelow = 4;

/// The distance from the content's bottom edge to the row's top edge.
float rowTopFromBottom(const engine::RectTransform& content, const engine::RectTransform& row) {
    const float contentTop = (1 - content.pivot().y) * content.rect().height;
    const float rowTop = row.object().localPosition().y + row.rect().yMax();
    return content.rect().height - (contentTop - rowTop);
}

}  // namespace

void ScrollToSelected::awake() {
    scrollRect_ = object().getComponent<engine::ScrollRect>();
    viewRect_ = &engine::RectTransform::of(object());
    if (scrollRect_) {
        contentRect_ = scrollRect_->content;
    }
}

void ScrollToSelected::onDestroy() {
    selected.reset();
}

void ScrollToSelected::update() {
    if (!selected || !scrollRect_ || !contentRect_ || !viewRect_ ||
        selected->parent() != &contentRect_->object()) {
        return;
    }
    const float H = contentRect_->rect().height;
    const float V = viewRect_->rect().height;
    const float range = H - V;
    if (range <= 0) {
        selected.reset();  // everything is in view already
        return;
    }
    const float S = engine::RectTransform::of(*selected).rect().height;
    const float p = rowTopFromBottom(*contentRect_, engine::RectTransform::of(*selected));
    const float c = range * scrollRect_->verticalNormalizedPosition();
    const float a = c - S + V;
    const float b = c + kRowsBelow * S;
    float t = 0;
    if (p - a > kSettled) {
        t = c + (p - a);
    } else if (b - p > kSettled) {
        t = c + (p - b);
    } else {
        selected.reset();
        return;
    }
    // The content never overshoots its ends, where the follower would fight the spring.
    const float target = std::clamp(t / range, 0.0f, 1.0f);
    const float step = std::min(1.0f, scrollSpeed * static_cast<float>(engine::Time::deltaTime()));
    const engine::Vec2 now = scrollRect_->normalizedPosition();
    scrollRect_->setNormalizedPosition({now.x - now.x * step, now.y + (target - now.y) * step});
}
