#pragma once
// Tweens of world sprites: colour, alpha and hit flash, each with the sprite as its target.
// Colour and alpha tweens carry the tag kColorTag, so that Tweens::kill(sprite, kColorTag)
// stops a sprite's colour changes and leaves its flash running.

#include <string_view>

#include "engine/Tweens.hpp"

namespace engine {

class SpriteRenderer;

class SpriteTweens {
public:
    static constexpr std::string_view kColorTag = "color";

    static Tweens::ColorTween color(SpriteRenderer* sprite, Color color, double duration);
    static Tweens::FloatTween fade(SpriteRenderer* sprite, float alpha, double duration);
    static Tweens::FloatTween flash(SpriteRenderer* sprite, float amount, double duration);
};

}  // namespace engine
