/*
 * Combines a control's own switch, its active state and CanvasGroup::allowsInteraction into one
 * answer.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

}  // namespace engine
