/*
 * Builds the shared press and release effects out of the engine's tweens. The functions ending in
 * AtOnce follow one pattern: write the value directly, then hand back a tween to that same value.
 * ReleaseWobble is the one effect with several steps and takes its sizes from WobbleSizes.
 */
#include "screens/PressFeedback.hpp"

#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiTweens.hpp"

namespace PressFeedback {

// Until the last size, each swing is half the one before and on the other side of 1: m = 0.2 gives
// 1.2, 0.9, 1.05, 0.975 and 1. Ending on exactly 1 leaves the target at its normal size.
std::array<float, 5> WobbleSizes(float m) {
    return {1 + m, 1 - m / 2, 1 + m / 4, 1 - m / 8, 1};
}

std::shared_ptr<engine::Sequence> ReleaseWobble(engine::Object* target, float m,
                                                std::function<bool()> mayGoOn) {
    auto wobble = engine::Tweens::sequence(target);
    bool first = true;
    for (float size : WobbleSizes(m)) {
        if (!first && mayGoOn) {
            // A callback that kills its sequence stops the sequence before the next size.
            std::weak_ptr<engine::Sequence> self = wobble;
            // The sequence stores this callback, so a shared pointer to itself in here would be a
            // cycle that keeps it alive.
            wobble->appendCallback([self, mayGoOn] {
                if (auto running = self.lock(); running && !mayGoOn()) {
                    running->kill();
                }
            });
        }
        first = false;
        wobble->append(engine::Tweens::scale(target, size, kWobbleStepSeconds));
    }
    return wobble;
}

engine::Color Brighter(engine::Color color, float offset, float alpha) {
    return {color.r + offset, color.g + offset, color.b + offset, alpha};
}

engine::Color Darker(engine::Color color, float offset, float alpha) {
    return {color.r - offset, color.g - offset, color.b - offset, alpha};
}

engine::TweenRef ScaleAtOnce(engine::Object* object, float size) {
    object->setLocalScale({size, size, size});
    return engine::Tweens::scale(object, size, 0);
}

engine::TweenRef MoveLocalXAtOnce(engine::Object* object, float x) {
    // Starting from the current position keeps y and z as they are.
    engine::Vec3 p = object->localPosition();
    p.x = x;
    object->setLocalPosition(p);
    return engine::Tweens::moveLocalX(object, x, 0);
}

engine::TweenRef MoveLocalYAtOnce(engine::Object* object, float y) {
    engine::Vec3 p = object->localPosition();
    p.y = y;
    object->setLocalPosition(p);
    return engine::Tweens::moveLocalY(object, y, 0);
}

engine::TweenRef ColorAtOnce(engine::Graphic* graphic, engine::Color color) {
    graphic->setColor(color);
    return engine::UiTweens::color(graphic, color, 0);
}

engine::TweenRef AlphaAtOnce(engine::Graphic* graphic, float alpha) {
    graphic->setAlpha(alpha);
    return engine::UiTweens::fade(graphic, alpha, 0);
}

engine::TweenRef TimerOn(engine::Object* owner, double seconds) {
    return engine::Tweens::timer(seconds, owner);
}

void PlayEffect(const std::string& key) {
    if (SoundManager::me) {
        SoundManager::me->PlaySoundEffect(key);
    }
}

}  // namespace PressFeedback
