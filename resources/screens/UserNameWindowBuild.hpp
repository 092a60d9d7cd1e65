#pragma once
// The player-name window that the hub, the ranking page and the events page each hold.

#include "engine/Object.hpp"

namespace screen_build {

/// A hidden bottom-sheet window under parent, filling it, that carries a Window_UserName: the
/// title, the sliding hint, the name field, the save button with its grey twin and a close
/// button ("CloseButton"). Showing the object opens it; closing hides it again.
engine::Object* userNameWindow(engine::Object* parent);

}  // namespace screen_build
