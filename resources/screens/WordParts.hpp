#pragma once
// Builders of the word parts that several screens place: the speaker button of a word and its
// collection mark, in the look of the word rows.

#include <string>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
// Whole types, not declarations: callers keep what these return in handles.
#include "learning/Check_Multiple_Script.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/LoopListView.hpp"

namespace word_parts {

/// A square speaker button of the given side, centred at position from the anchor in parent.
Button_Sound* speaker(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 position, float side);

/// A collection mark of the given side, centred at position from the anchor in parent.
Check_Multiple_Script* mark(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 position, float side);

/// The scrolling list of word rows that fills parent but for top and bottom: a masked view that
/// scrolls vertically, with its recycling rows and the follower of the playing row.
LoopListView* wordRows(engine::Object* parent, float top, float bottom);

}  // namespace word_parts
