/*
 * One algorithm serves rows and columns: the axis that runs along the line adds the children up,
 * and the other takes the largest. Arranging handles the two axes in separate passes that fill the
 * same placements. Both measuring and arranging see children only through childSizes, which keeps
 * the totals in step with the cells handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Returns a reference, so the same code can read or write either component.
float& on(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

/// Clamps as the layout needs it: a minimum above the maximum wins.
float clampTo(float value, float min, float max) {
    // std::clamp is undefined when the minimum exceeds the maximum, which happens here for a child
    // whose minimum is above its preferred size.
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

}  // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                        Axis axis) const {
    const bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    const bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutSource::of(child.object(), axis);
    } else {
        const Rect r = child.rect();
        const float own = axis == Axis::Horizontal ? r.width : r.height;
        // Minimum and preferred are equal, so a shortage of room cannot shrink a child that the
        // group does not size.
        sizes = {own, own, 0};
    }
    if (expand) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::measure(Axis axis) const {
    const std::vector<RectTransform*> children = layoutChildren();
    const float pad = paddingOn(axis);
    const bool along = alongLine(axis);
    // Starting from the padding means that an empty group measures as its padding alone.
    float min = pad, preferred = pad, flexible = 0;
    for (RectTransform* child : children) {
        const LayoutSizes s = childSizes(*child, axis);
        if (along) {
            min += s.min + spacing;
            preferred += s.preferred + spacing;
            flexible += s.flexible;
        } else {
            min = std::max(min, s.min + pad);
            preferred = std::max(preferred, s.preferred + pad);
            flexible = std::max(flexible, s.flexible);
        }
    }
    // The loop adds a gap after every child, one too many: three children of 50 with gaps of 10
    // come to 180 and should take 170. An empty group has no gap to give back.
    if (along && !children.empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    return {min, std::max(min, preferred), flexible};
}

std::vector<LayoutGroup::Placement> HorizontalOrVerticalLayoutGroup::arrange() const {
    const std::vector<RectTransform*> children = layoutChildren();
    std::vector<Placement> placements;
    for (RectTransform* child : children) {
        // Both passes write by index, each filling one component of position and size, so the
        // entries must exist beforehand.
        placements.push_back({child, {}, {}});
    }
    arrangeAxis(Axis::Horizontal, children, placements);
    arrangeAxis(Axis::Vertical, children, placements);
    return placements;
}

void HorizontalOrVerticalLayoutGroup::arrangeAxis(Axis axis,
                                                  const std::vector<RectTransform*>& children,
                                                  std::vector<Placement>& placements) const {
    Vec2 ownSize = size();
    const float available = on(ownSize, axis);
    const bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    const float alignment = alignmentOn(axis);
    // A child the group does not size keeps its own size and sits in its cell by the alignment.
    auto place = [&](Placement& p, float start, float cell, const LayoutSizes& s) {
        // For a child that is not controlled, s.min is its own size. In a cell of 100, a child of
        // 40 at alignment 0.5 starts 30 in.
        const float length = control ? cell : s.min;
        on(p.position, axis) = control ? start : start + (cell - length) * alignment;
        on(p.size, axis) = length;
    };
    if (!alongLine(axis)) {
        const float inner = available - paddingOn(axis);
        for (size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes s = childSizes(*children[i], axis);
            // With 200 available and 20 of padding, a child that prefers 120 gets 120, or the full
            // 180 if it is flexible. One whose minimum is 250 gets 250 and overflows.
            const float cell = clampTo(inner, s.min, s.flexible > 0 ? available : s.preferred);
            place(placements[i], startOffset(axis, cell), cell, s);
        }
        return;
    }
    const LayoutSizes total = measure(axis);
    float position = axis == Axis::Horizontal ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = available - total.preferred;
    if (surplus > 0) {
        // When no child can grow, the block moves as a whole by the alignment. The measured total
        // includes the padding, which is taken off because startOffset is given the content alone.
        if (total.flexible == 0) {
            position = startOffset(axis, total.preferred - paddingOn(axis));
        } else {
            // A surplus of 60 over children with flexible sizes 1 and 2 gives 20 per unit, so they
            // grow by 20 and 40.
            perFlexible = surplus / total.flexible;
        }
    }
    // Short of the preferred room, every child gives up the same share of its way down to its
    // minimum.
    float towardsPreferred = 0;
    // Equal totals would divide by zero; the share then stays 0 and children take their minimum,
    // which is the same as the preferred size. Between totals of 100 and 200 with 150 available
    // the share is 0.5, so a child of 20 to 60 gets 40. Below the minimum total the share stops at
    // 0 and the line overflows.
    if (total.min != total.preferred) {
        towardsPreferred =
            std::clamp((available - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes s = childSizes(*children[i], axis);
        const float cell = lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        place(placements[i], position, cell, s);
        // Advances by the cell rather than the child's length, so a child smaller than its cell
        // still leaves the neighbours in place.
        position += cell + spacing;
    }
}

}  // namespace engine
