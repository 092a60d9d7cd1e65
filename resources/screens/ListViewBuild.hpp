#pragma once
// The vertical recycling list that the word, ranking and event lists share.

#include "engine/Object.hpp"

class LoopListView;

namespace screen_build {

/// Makes view a vertical recycling list: it takes the drags between the rows, clips them, and
/// scrolls a content that grows down from its top. The rows' spacing and padding are the caller's
/// (a bottom padding of one theme padding to start).
LoopListView* rowList(engine::Object* view);

}  // namespace screen_build
