#pragma once
// Base of the controls a learner operates: the interactable switch that every control shares.

#include "engine/Component.hpp"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    /// Interactable, enabled, and under no group that switches interaction off.
    bool isInteractable() const;
};

}  // namespace engine
