/*
 * Supplies what the concrete groups share: the list of children to arrange, the alignment
 * arithmetic, and the step that writes finished placements to the rectangles. A subclass computes
 * placements in arrange(), and applyLayout compares them with the last applied list before
 * touching any child.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> list;
    for (const auto& child : object().children()) {
        if (!child->activeInHierarchy() || child->isDestroying() ||
            LayoutSource::ignoresLayout(*child)) {
            continue;
        }
        if (auto* rect = child->getComponent<RectTransform>(); rect != nullptr) {
            list.push_back(rect);
        }
    }
    return list;
}

Vec2 LayoutGroup::size() const {
    const Rect r = RectTransform::of(object()).rect();
    return {r.width, r.height};
}

float LayoutGroup::paddingOn(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::alignmentOn(Axis axis) const {
    const int index = static_cast<int>(childAlignment);
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives
    // 1 across and 5 / 3 = 1 gives 0.5 down.
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::startOffset(Axis axis, float contentSize) const {
    const float available = axis == Axis::Horizontal ? size().x : size().y;
    // Width 300, padding 10 and 20, content 200 leave 70; centred, the content starts at 10 + 35 =
    // 45. Content too large makes this negative, so centred content overflows both sides.
    const float surplus = available - (contentSize + paddingOn(axis));
    const float start = axis == Axis::Horizontal ? padding.left : padding.top;
    return start + surplus * alignmentOn(axis);
}

bool LayoutGroup::applyLayout(bool force) {
    std::vector<Placement> placements = arrange();
    if (!force && placements == applied_) {
        return false;
    }
    for (const Placement& p : placements) {
        RectTransform* rect = p.child.get();
        if (rect == nullptr) {
            continue;
        }
        // Anchored at the group's top-left corner, the position is simply the offset from it.
        rect->setAnchors({0, 1}, {0, 1});
        rect->setSize(p.size);
        const Vec2 pivot = rect->pivot();
        // Position (20, 30), size (100, 40) and a centred pivot give (70, -50), as y grows upwards
        // here.
        rect->setAnchoredPosition(
            {p.position.x + p.size.x * pivot.x, -(p.position.y + p.size.y * (1 - pivot.y))});
    }
    applied_ = std::move(placements);
    return true;
}

}  // namespace engine
