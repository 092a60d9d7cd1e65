#include "screens/UIController.hpp"

#include <string>

#include "engine/Log.hpp"

UIController::UIController() {
    me = this;
}

void UIController::OpenWindow(std::string_view window) {
    engine::Log::debug("window not built yet: " + std::string(window));
}

void UIController::OpenNoInternetSign() {
    engine::Log::debug("window not built yet: no-internet sign");
}
