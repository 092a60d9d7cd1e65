#pragma once
// The page manager's members that the pop-up windows and the theme components call, in one place:
// the manager is being grown in steps, and until it has a member the call logs an error instead.

#include <optional>

#include "engine/Math.hpp"

namespace PageManagerCalls {

/// UIController.CloseAllWindow: releases every window opened by key.
void CloseAllWindow();

/// UIController.MainColor1 to MainColor4 for which = 1 to 4; none without a manager.
std::optional<engine::Color> MainColor(int which);

}  // namespace PageManagerCalls
