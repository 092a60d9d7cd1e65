#pragma once
// Measures of what a screen shows, for the tests of its fit and readability: where a label's
// text lies, whether rectangles meet, and how a shown label stands out from what is drawn
// behind it.

#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"

namespace course_testing {

engine::Rect worldRectOf(engine::Object& o);
/// The rectangle the label's laid-out lines take, in world units.
engine::Rect textRect(engine::Label& label);
bool overlaps(engine::Rect a, engine::Rect b);
/// Whether inner lies within outer, give or take half a unit of rounding.
bool inside(engine::Rect inner, engine::Rect outer);
std::string describe(engine::Rect r);

/// The labels under root that show some text at some alpha.
std::vector<engine::Label*> shownLabels(engine::Object& root);
/// The label's text size in screen pixels after auto-size.
float pixelSize(engine::Label& label);
/// The contrast ratio (1 to 21) of the label's text, with its alpha and its groups', over what
/// the canvas draws before it under the middle of its text.
float contrastBehind(engine::Label& label, engine::Object& canvas);
/// The object's path below root, for messages.
std::string pathOf(const engine::Object& o, const engine::Object& root);

}  // namespace course_testing
