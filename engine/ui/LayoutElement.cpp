/*
 * Merges the sizes that an object's active sources report into one answer per axis. Minimum,
 * preferred and flexible are decided separately, so they may come from different components.
 */
#include "engine/ui/LayoutElement.hpp"

#include <algorithm>
#include <climits>

#include "engine/Object.hpp"

namespace engine {
namespace {

struct Pick {
    float value;
    int priority = INT_MIN;
    // A source offering 120 at priority 0 and another offering 80 at priority 1 give 80; if the
    // second offers -1, the 120 stands.
    void offer(float v, int p) {
        if (v < 0) {
            return;
        }
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};

}  // namespace

LayoutSizes LayoutSource::of(const Object& object, Axis axis) {
    Pick min{0}, preferred{0}, flexible{0};
    for (const auto& component : object.components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (source == nullptr || !component->isActiveAndEnabled()) {
            continue;
        }
        const LayoutSizes sizes = source->layoutSizes(axis);
        const int priority = source->layoutPriority();
        min.offer(sizes.min, priority);
        preferred.offer(sizes.preferred, priority);
        flexible.offer(sizes.flexible, priority);
    }
    // A minimum of 100 with a preferred 80 reports 100 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutSource::ignoresLayout(const Object& object) {
    for (const LayoutElement* element : object.getComponents<LayoutElement>()) {
        // Asks only for the component's enabled state; layoutChildren checks separately that the
        // object is active.
        if (element->ignoreLayout && element->enabled()) {
            return true;
        }
    }
    return false;
}

LayoutSizes LayoutElement::layoutSizes(Axis axis) const {
    if (axis == Axis::Horizontal) {
        return {minWidth, preferredWidth, flexibleWidth};
    }
    return {minHeight, preferredHeight, flexibleHeight};
}

}  // namespace engine
