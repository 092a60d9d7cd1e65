#pragma once
// Alpha, interactivity and tap blocking for a whole subtree of UI elements.

#include "engine/Component.hpp"

namespace engine {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the alphas of every group on the object and its ancestors.
    static float effectiveAlpha(const Object& object);
    /// False when a group on the object or an ancestor is not interactable.
    static bool allowsInteraction(const Object& object);
    /// False when a group on the object or an ancestor lets taps through.
    static bool blocksTaps(const Object& object);
};

}  // namespace engine
