/*
 * Drives an endless cycle on one object. start hides it and times the first Launch; Launch puts
 * the pieces back to their starting look, sends the object up and books the next Launch, and Burst
 * takes over when the flight ends. The next launch is timed from the previous one and not from the
 * burst, so long flight or burst times can overlap it. The pieces are reused between rounds, which
 * is why their tweens are stopped before their values are reset.
 */
#include "screens/effect_firework_script.hpp"

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

namespace {

constexpr float kPieceAlpha = 0.5f;
constexpr float kFlareDistance = 80;
constexpr float kBurstRise = 30;
constexpr double kBurstRiseSeconds = 0.6;
constexpr double kSoundDelay = 0.2;
constexpr double kRelaunchSeconds = 2;
constexpr float kRelaunchRandomSeconds = 1;
constexpr double kStreakShrinkSeconds = 0.1;

float between(engine::Vec2 range) {
    return engine::LooksRandom::range(range.x, range.y);
}

// Dereferences the handle, so it must not be empty; the result is null when the piece has no
// image.
engine::Image* imageOf(const engine::Handle<engine::Object>& piece) {
    return piece->getComponent<engine::Image>();
}

// Changes the width alone, so a streak collapses to a line of no width and keeps its height.
void setWidthFactor(engine::Object* o, float factor) {
    engine::Vec3 s = o->localScale();
    s.x = factor;
    o->setLocalScale(s);
}

}  // namespace

void effect_firework_script::awake() {
    if (!screen_parts::requireParts(*this, "effect_firework_script", {{"f", f}, {"l", l}})) {
        return;
    }
    for (const auto* pieces : {&f, &l}) {
        for (const auto& piece : *pieces) {
            // Launch and Burst use the image without a null check, so a single piece lacking one
            // disables the component.
            if (imageOf(piece) == nullptr) {
                engine::Log::error("effect_firework_script on " + object().name() + ": " +
                                   piece->name() + " has no image");
                setEnabled(false);
                return;
            }
        }
    }
}

void effect_firework_script::start() {
    // Hidden until launch. The timer is made on the object while it is inactive, and the first
    // launch relies on it running all the same.
    object().setActive(false);
    PressFeedback::TimerOn(&object(), startdelaytime)->onComplete(this, [this] { Launch(); });
}

void effect_firework_script::Launch() {
    engine::Object* self = &object();
    const float size = between(ScaleRange);
    self->setLocalScale({size, size, 1});
    // Comes before this round's flight and timer are created on the same object, which it would
    // otherwise end as well.
    engine::Tweens::kill(self);
    PressFeedback::MoveLocalXAtOnce(self, between(RangeX));
    PressFeedback::MoveLocalYAtOnce(self, 0);
    if (isShowWhileFlying) {
        self->setActive(true);
    }
    // Undoes what the last burst did to the flares: back to the centre, full size and half
    // opacity.
    for (const auto& flare : f) {
        engine::Image* image = imageOf(flare);
        engine::Tweens::kill(flare.get());
        engine::Tweens::kill(image);
        PressFeedback::MoveLocalXAtOnce(flare.get(), 0);
        PressFeedback::ScaleAtOnce(flare.get(), 1);
        PressFeedback::AlphaAtOnce(image, kPieceAlpha);
    }
    for (const auto& streak : l) {
        engine::Image* image = imageOf(streak);
        // A long burst may still be stretching when the next launch comes.
        engine::Tweens::kill(streak.get());
        engine::Tweens::kill(image);
        setWidthFactor(streak.get(), 0);
        PressFeedback::AlphaAtOnce(image, kPieceAlpha);
    }
    // Drawn once and captured, so that Burst rises on from the very height the flight reached.
    const float height = between(RangeY);
    engine::Tweens::moveLocalY(self, height, flytime)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this, height] { Burst(height); });

    // Gives 2 to 3 seconds. At the default times a round needs 1 for the flight, 0.625 for the
    // stretch and 0.1 for the shrink, 1.725 in all, and so ends in time.
    const double relaunch =
        kRelaunchSeconds + engine::LooksRandom::range(0.0f, kRelaunchRandomSeconds);
    PressFeedback::TimerOn(self, relaunch)->onComplete(this, [this] {
        object().setActive(false);
        Launch();
    });
}

void effect_firework_script::Burst(float height) {
    engine::Object* self = &object();
    // Needed when isShowWhileFlying is off, as the object is still hidden during the flight.
    self->setActive(true);
    engine::Tweens::moveLocalY(self, height + kBurstRise, kBurstRiseSeconds)
        ->setEase(engine::Ease::Linear);
    for (const auto& flare : f) {
        engine::Image* image = imageOf(flare);
        engine::Tweens::moveLocalX(flare.get(), kFlareDistance, explodetime);
        // With an explodetime of 0.5 the fade runs from 0.15 to 0.5 and the shrink below from 0.35
        // to 0.5, so both end together with the outward flight.
        engine::UiTweens::fade(image, 0, 0.7 * explodetime)->setDelay(0.3 * explodetime);
        engine::Tweens::scale(flare.get(), 0, 0.3 * explodetime)->setDelay(0.7 * explodetime);
        if (isSoundEffect) {
            PressFeedback::TimerOn(self, kSoundDelay)->onComplete(this, [] {
                PressFeedback::PlayEffect(kBurstSound);
            });
        }
    }
    for (const auto& streak : l) {
        engine::Object* piece = streak.get();
        engine::UiTweens::fade(imageOf(streak), 0, explodetime);
        // The stretch outlasts the fade by a quarter, so the closing shrink happens once the
        // streak is already transparent.
        engine::Tweens::scaleX(piece, 1, 1.25 * explodetime)->onComplete(this, [piece] {
            engine::Tweens::scaleX(piece, 0, kStreakShrinkSeconds);
        });
    }
}

void effect_firework_script::onDestroy() {
    engine::Tweens::kill(&object());
    for (const auto* pieces : {&f, &l}) {
        for (const auto& piece : *pieces) {
            // Handles and images are checked again because this also runs after awake has rejected
            // the parts.
            if (piece) {
                engine::Tweens::kill(piece.get());
                if (engine::Image* image = imageOf(piece)) {
                    engine::Tweens::kill(image);
                }
            }
        }
    }
}
