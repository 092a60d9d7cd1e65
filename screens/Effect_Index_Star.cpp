/*
 * Both kinds of twinkle are endless chains in which the completion of one tween starts the next.
 * start() draws the pace and brightness before it enters a chain, since every later step reads
 * them. A type other than the two leaves the star as it is.
 */
#include "screens/Effect_Index_Star.hpp"

#include <array>
#include <functional>

#include "engine/Random.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

namespace {
constexpr float MinSeconds = 2, MaxSeconds = 8;
constexpr float MinAlpha = 0.2f, MaxAlpha = 0.6f;
}  // namespace

void Effect_Index_Star::awake() {
    screen_parts::requireParts(*this, "Effect_Index_Star", {{"img", img}});
}

void Effect_Index_Star::start() {
    ani_time = engine::LooksRandom::range(MinSeconds, MaxSeconds);
    theAlpha = engine::LooksRandom::range(MinAlpha, MaxAlpha);
    if (type == Slow) {
        slow();
    } else if (type == Flicker) {
        flicker(0);
    }
}

void Effect_Index_Star::slow() {
    // Each direction takes ani_time, so a star that drew 5 seconds needs 10 for a full round.
    engine::UiTweens::fade(img.get(), 0, ani_time)->onComplete(this, [this] {
        engine::UiTweens::fade(img.get(), theAlpha, ani_time)->onComplete(this, [this] { slow(); });
    });
}

void Effect_Index_Star::flicker(int step) {
    // Off, on, held on, off, on: a zero marks an off step.
    constexpr std::array<float, 5> Bright{0, 1, 1, 0, 1};
    // Step 5 is one past the last entry. This tween has empty functions and changes nothing; it
    // only waits ani_time before the next flicker.
    if (step == static_cast<int>(Bright.size())) {
        engine::Tweens::to(std::function<float()>{}, std::function<void(float)>{}, 0.0f, ani_time,
                           img.get())
            ->onComplete(this, [this] { flicker(0); });
        return;
    }
    // With theAlpha 0.5 the targets are 0, 0.5, 0.5, 0 and 0.5, done in 5 * 0.075 = 0.375 seconds;
    // the star ends lit and stays so through the hold.
    engine::UiTweens::fade(img.get(), Bright[static_cast<size_t>(step)] * theAlpha,
                           FlickerStepSeconds)
        ->onComplete(this, [this, step] { flicker(step + 1); });
}
