#pragma once
// Easing curves that shape a tween's progress.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

/// The ease of every tween that names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far along the curve is at t (0 to 1); 0 at t = 0 and 1 at t = 1 for every curve,
/// the back curves overshoot between.
float evaluate(Ease ease, float t);

}  // namespace engine
