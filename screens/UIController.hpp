#pragma once
// The manager of the main screen: pages and windows by key, the busy cover and the no-internet
// sign. So far only the entry points that the services call; they log what they cannot show yet.

#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

class UIController : public engine::Component {
public:
    /// The main screen's manager, set when it is created.
    static inline engine::Handle<UIController> me;

    UIController();

    /// Opens the window of that key over the shown page.
    static void OpenWindow(std::string_view window);
    /// Shows the no-internet sign for a moment; safe to call when no main screen exists.
    static void OpenNoInternetSign();
};
