#pragma once
// Builders of the pass feedback that the course list and the battle menu place over their
// buttons: the newly-passed animation, the passed-again highlight and the information window of
// what a pass completed or unlocked.

#include "engine/Math.hpp"
#include "engine/Object.hpp"

class Pass_New_Script;
class Pass_Old_Script;
class Window_PassInfo;

namespace pass_feedback {

/// The newly-passed animation over a button of that size, hidden, kept out of any layout; its
/// reward labels are built hidden for the owner to fill and show.
Pass_New_Script* buildPassNew(engine::Object* parent, engine::Vec2 size);

/// The passed-again highlight over a button of that size, hidden, kept out of any layout.
Pass_Old_Script* buildPassOld(engine::Object* parent, engine::Vec2 size);

/// The information window filling parent, hidden: a panel per book (0 to 12), per island that
/// a pass unlocks (1 to 7), per unlocked hero and weapon.
Window_PassInfo* buildPassInfo(engine::Object* parent);

}  // namespace pass_feedback
