/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::onPointerClick(PointerEvent& /*event*/) {
    if (isInteractable()) {
        click();
    }
}

}  // namespace engine
