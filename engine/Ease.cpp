/*
 * Maps a tween's progress to an eased value through one switch over the curve. The quad, cubic and
 * quart curves share three helpers that take the exponent, while the sine and back curves are
 * written out as formulas. It keeps no state and does not clamp t, so callers keep t within 0 to
 * 1.
 */
#include "engine/Ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The usual overshoot of the back curves: about a tenth past the end.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

float power(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) {
        result *= t;
    }
    return result;
}

float in(float t, int n) {
    return power(t, n);
}
float out(float t, int n) {
    return 1 - power(1 - t, n);
}
float inOut(float t, int n) {
    return t < 0.5f ? power(2, n - 1) * power(t, n) : 1 - power(-2 * t + 2, n) / 2;
}

}  // namespace

float evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return in(t, 2);
        case Ease::OutQuad:
            return out(t, 2);
        case Ease::InOutQuad:
            return inOut(t, 2);
        case Ease::InCubic:
            return in(t, 3);
        case Ease::OutCubic:
            return out(t, 3);
        case Ease::InOutCubic:
            return inOut(t, 3);
        case Ease::InQuart:
            return in(t, 4);
        case Ease::OutQuart:
            return out(t, 4);
        case Ease::InOutQuart:
            return inOut(t, 4);
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(t * 2 * kHalfPi)) / 2;
        case Ease::InBack:
            // Negative until t passes about 0.63, which is the pull backwards: t = 0.5 gives about
            // -0.088.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
    }
    // Reached only by a value that is no enumerator, which is then treated as linear.
    return t;
}

}  // namespace engine
