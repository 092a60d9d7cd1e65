/*
 * Forwards calls to UIController after testing at compile time which members it has. A missing
 * member therefore becomes a logged error at run time instead of a failed build.
 */
#include "screens/PageManagerCalls.hpp"

#include "engine/Log.hpp"
#include "screens/UIController.hpp"

namespace PageManagerCalls {
namespace {

// The test has to sit in a template: a requires expression yields false for a missing member only
// when it depends on a template parameter. Naming UIController directly here would stop the build.
template <class Manager>
void closeAllWindow() {
    if constexpr (requires { Manager::CloseAllWindow(); }) {
        Manager::CloseAllWindow();
    } else if constexpr (requires(Manager & m) { m.CloseAllWindow(); }) {
        if (Manager::me) {
            Manager::me->CloseAllWindow();
        }
    } else {
        engine::Log::error("UIController has no CloseAllWindow: the windows stay open");
    }
}

template <class Manager>
std::optional<engine::Color> mainColor(int which) {
    // All four colours must exist and convert to Color; with three of them the error branch is
    // built.
    if constexpr (requires(Manager & m) {
                      engine::Color{m.MainColor1};
                      engine::Color{m.MainColor2};
                      engine::Color{m.MainColor3};
                      engine::Color{m.MainColor4};
                  }) {
        // No live manager gives none without a log entry, unlike missing members.
        if (!Manager::me) {
            return std::nullopt;
        }
        switch (which) {
            case 1:
                return Manager::me->MainColor1;
            case 2:
                return Manager::me->MainColor2;
            case 3:
                return Manager::me->MainColor3;
            case 4:
                return Manager::me->MainColor4;
            default:
                return std::nullopt;
        }
    } else {
        engine::Log::error("UIController has no theme colours MainColor1 to MainColor4");
        return std::nullopt;
    }
}

}  // namespace

void CloseAllWindow() {
    closeAllWindow<UIController>();
}

std::optional<engine::Color> MainColor(int which) {
    return mainColor<UIController>(which);
}

}  // namespace PageManagerCalls
