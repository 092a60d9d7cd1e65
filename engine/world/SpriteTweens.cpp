/*
 * Builds tweens from a getter and a setter on one sprite property. The lambdas hold the raw sprite
 * pointer, so the sprite must still exist whenever a tween calls them.
 */
#include "engine/world/SpriteTweens.hpp"

#include <string>

#include "engine/world/SpriteRenderer.hpp"

namespace engine {

Tweens::ColorTween SpriteTweens::color(SpriteRenderer* sprite, Color color, double duration) {
    auto tween = Tweens::to([sprite] { return sprite->color(); },
                            [sprite](Color c) { sprite->setColor(c); }, color, duration, sprite);
    tween->setTag(std::string(kColorTag));
    return tween;
}

// Writes alpha only, but color() writes alpha as well: when both run on one sprite, the later
// write in a frame wins.
Tweens::FloatTween SpriteTweens::fade(SpriteRenderer* sprite, float alpha, double duration) {
    auto tween = Tweens::to([sprite] { return sprite->alpha(); },
                            [sprite](float a) { sprite->setAlpha(a); }, alpha, duration, sprite);
    tween->setTag(std::string(kColorTag));
    return tween;
}

Tweens::FloatTween SpriteTweens::flash(SpriteRenderer* sprite, float amount, double duration) {
    return Tweens::to([sprite] { return sprite->flashAmount(); },
                      [sprite](float f) { sprite->setFlashAmount(f); }, amount, duration, sprite);
}

}  // namespace engine
