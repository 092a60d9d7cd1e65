#pragma once
// The three-layer answer button of the quizzes, in the lesson and in the battle: a shadow, a base
// and a face holding the answer's label, with the press look that colours it right or wrong.

#include <string>

#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine
class Button1Script;

namespace screen_build {

/// A new child answer button; size is beyond the anchors, as for any element. The shadow lies
/// shadowDrop below the face; the label's text shrinks to no less than smallestText.
engine::Button* answerButton(engine::Object* parent, const std::string& name, engine::Vec2 min,
                             engine::Vec2 max, engine::Vec2 size, float fontSize,
                             float smallestText, float shadowDrop, engine::Label** text,
                             Button1Script** look);

}  // namespace screen_build
