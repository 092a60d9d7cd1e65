/*
 * Binds the tug of war button to open its page over a fade through black, passing this window's
 * object along.
 */
#include "rewards/Window_Games.hpp"

#include "engine/ui/Button.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Window_Games::awake() {
    screen_parts::requireParts(*this, "Window_Games", {{"Button_Tugofwar", Button_Tugofwar}});
}

void Window_Games::start() {
    Button_Tugofwar->onClick.add(this, [this] {
        UIController::openPage("tugofwar", &object(), UIController::TransitionFadeBlack);
    });
}
