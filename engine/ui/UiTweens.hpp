#pragma once
// Tweens of UI properties: group alpha, graphic colour and alpha, image fill, anchored position.
// Each has the component as its target, so killing a component's tweens stops them.

#include "engine/Tweens.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static Tweens::FloatTween fade(CanvasGroup* group, float alpha, double duration);
    static Tweens::FloatTween fade(Graphic* graphic, float alpha, double duration);
    static Tweens::ColorTween color(Graphic* graphic, Color color, double duration);
    static Tweens::FloatTween fillAmount(Image* image, float amount, double duration);
    static Tweens::FloatTween anchorPosX(RectTransform* rect, float x, double duration);
    static Tweens::FloatTween anchorPosY(RectTransform* rect, float y, double duration);
    static Tweens::Vec2Tween anchorPos(RectTransform* rect, Vec2 position, double duration);
};

}  // namespace engine
