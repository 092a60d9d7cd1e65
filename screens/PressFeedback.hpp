#pragma once
// What the pressable controls share: the release wobble, the derived press colours, changes made
// at once, timers owned by an object, and the click sounds.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.hpp"
#include "engine/Sequence.hpp"
#include "engine/Tween.hpp"

namespace engine {
class Graphic;
class Object;
}  // namespace engine

namespace PressFeedback {

/// Seconds each size of the release wobble takes to reach.
constexpr double kWobbleStepSeconds = 0.1;

/// The click of most controls, and the click of the toggles that are on and of the icon buttons.
inline const std::string kPressSound = "button_press";
inline const std::string kPressSound03 = "button_press03";

/// The sizes of the release wobble for m = 1 - press factor.
std::array<float, 5> WobbleSizes(float m);

/// Springs target through the wobble sizes, each reached over 0.1 s from the previous one. The
/// sequence belongs to target, so killing target's tweens ends it. With mayGoOn, every size after
/// the first is reached only while it answers true; otherwise the wobble stops where it is.
std::shared_ptr<engine::Sequence> ReleaseWobble(engine::Object* target, float m,
                                                std::function<bool()> mayGoOn = {});

/// The colour with offset added to red, green and blue; alpha as given.
engine::Color Brighter(engine::Color color, float offset, float alpha);
engine::Color Darker(engine::Color color, float offset, float alpha);

// Changes made at once: the value is set now, and the zero-length tween that is returned (on the
// same target as a tween of that value) completes at the next tween step, where the steps that
// follow the change are chained.
engine::TweenRef ScaleAtOnce(engine::Object* object, float size);
engine::TweenRef MoveLocalXAtOnce(engine::Object* object, float x);
engine::TweenRef MoveLocalYAtOnce(engine::Object* object, float y);
engine::TweenRef ColorAtOnce(engine::Graphic* graphic, engine::Color color);
engine::TweenRef AlphaAtOnce(engine::Graphic* graphic, float alpha);

/// A do-nothing tween that belongs to owner: it times a step and dies with its owner.
engine::TweenRef TimerOn(engine::Object* owner, double seconds);

/// Plays an effect by key through the sound service (silent while effects are off).
void PlayEffect(const std::string& key);

}  // namespace PressFeedback
