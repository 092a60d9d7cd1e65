/*
 * Plays a burst from delayed tweens that are all set up at once in onEnable. Reset defines the
 * starting state and is shared by awake, onEnable and onDisable, so a replay begins the same way
 * even if the last one was cut short. The ring and disc are required, while empty spot entries are
 * passed over.
 */
#include "screens/progress_explode_script.hpp"

#include "data/GameManager.hpp"
#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

namespace {

constexpr float kDiscRestSize = 0.8f;
constexpr float kRingOpen = 5;
constexpr float kRingOpenLongPhone = 4.6f;
// The ring opens from 0.15 to 1.05 seconds and the disc shrinks from 0.16 to 1.16, so the disc is
// the last of the two to finish.
constexpr double kRingDelay = 0.15;
constexpr double kRingSeconds = 0.9;
constexpr double kDiscDelay = 0.16;
constexpr double kDiscSeconds = 1;
constexpr double kFirstSpotDelay = 0.1;
constexpr double kSpotInterval = 0.1;
constexpr float kSpotDistance = 100;
constexpr float kSpotStartSize = 1.25f;
constexpr double kSpotSeconds = 0.75;

}  // namespace

float progress_explode_script::RingOpenSize(int device) {
    return device == 5 ? kRingOpenLongPhone : kRingOpen;
}

void progress_explode_script::awake() {
    if (!screen_parts::requireParts(
            *this, "progress_explode_script",
            {{"Circle_Mask", Circle_Mask}, {"Circle_Inside", Circle_Inside}})) {
        return;
    }
    PressFeedback::ScaleAtOnce(Circle_Mask.get(), 0);
    Reset();
}

// Both circle handles must be set, which the callers check. Tweens are killed before the values
// are written, since a running one would overwrite them.
void progress_explode_script::Reset() {
    engine::Tweens::kill(Circle_Mask.get());
    engine::Tweens::kill(Circle_Inside.get());
    PressFeedback::ScaleAtOnce(Circle_Mask.get(), 0);
    PressFeedback::ScaleAtOnce(Circle_Inside.get(), kDiscRestSize);
    for (const auto& spot : SpotTrans) {
        if (!spot) {
            continue;
        }
        // A spot still in flight from the last play would otherwise fly on over the new one.
        engine::Tweens::kill(spot.get());
        PressFeedback::MoveLocalXAtOnce(spot.get(), 0);
        PressFeedback::ScaleAtOnce(spot.get(), 0);
    }
}

void progress_explode_script::onEnable() {
    // Checked here too, because awake returning early does not by itself keep this from being
    // called.
    if (!Circle_Mask || !Circle_Inside) {
        return;
    }
    // Has to precede the new tweens, as it kills whatever runs on the same objects.
    Reset();
    engine::Tweens::scale(Circle_Mask.get(), RingOpenSize(GameManager::TheDevice), kRingSeconds)
        ->setDelay(kRingDelay);
    engine::Tweens::scale(Circle_Inside.get(), 0, kDiscSeconds)->setDelay(kDiscDelay);
    for (size_t i = 0; i < SpotTrans.size(); ++i) {
        engine::Object* spot = SpotTrans[i].get();
        if (spot == nullptr) {
            continue;
        }
        // Spot 0 leaves after 0.1 seconds and spot 3 after 0.4. An empty entry still uses up its
        // turn and leaves a pause.
        const double delay = kFirstSpotDelay + kSpotInterval * static_cast<double>(i);
        PressFeedback::TimerOn(spot, delay)->onComplete(this, [spot] {
            engine::Tweens::moveLocalX(spot, kSpotDistance, kSpotSeconds);
            // The spot waits at size 0, unseen, and jumps to 1.25 as it leaves. Flight and shrink
            // last equally long, so it vanishes at its farthest point.
            spot->setLocalScale({kSpotStartSize, kSpotStartSize, kSpotStartSize});
            engine::Tweens::scale(spot, 0, kSpotSeconds);
        });
    }
}

void progress_explode_script::onDisable() {
    if (Circle_Mask && Circle_Inside) {
        Reset();
    }
}
