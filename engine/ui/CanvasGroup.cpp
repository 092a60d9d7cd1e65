/*
 * Answers questions about an object by walking from it up to the root and consulting the groups on
 * the way. Disabled groups have no say.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/Object.hpp"

namespace engine {

// Nested groups multiply: 0.5 inside 0.5 gives 0.25, and an object without groups gets 1.
float CanvasGroup::effectiveAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        for (auto* group : o->getComponents<CanvasGroup>()) {
            if (group->enabled()) {
                alpha *= group->alpha;
            }
        }
    }
    return alpha;
}

// One enabled group that refuses is enough; a group further down cannot allow it again.
bool CanvasGroup::allowsInteraction(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        for (auto* group : o->getComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

bool CanvasGroup::blocksTaps(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        for (auto* group : o->getComponents<CanvasGroup>()) {
            if (group->enabled() && !group->blocksRaycasts) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
