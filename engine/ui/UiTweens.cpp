/*
 * Builds tweens by handing Tweens::to a getter, a setter, the end value, the duration and the
 * component as target. The lambdas hold the component as a raw pointer and use it unchecked, so it
 * must not be null and must exist whenever they are called.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// The group's alpha is a plain member, so it is written directly, while the other tweens go
// through setters.
Tweens::FloatTween UiTweens::fade(CanvasGroup* group, float alpha, double duration) {
    return Tweens::to([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                      alpha, duration, group);
}

Tweens::FloatTween UiTweens::fade(Graphic* graphic, float alpha, double duration) {
    return Tweens::to([graphic] { return graphic->alpha(); },
                      [graphic](float a) { graphic->setAlpha(a); }, alpha, duration, graphic);
}

Tweens::ColorTween UiTweens::color(Graphic* graphic, Color color, double duration) {
    return Tweens::to([graphic] { return graphic->color(); },
                      [graphic](Color c) { graphic->setColor(c); }, color, duration, graphic);
}

Tweens::FloatTween UiTweens::fillAmount(Image* image, float amount, double duration) {
    return Tweens::to([image] { return image->fillAmount(); },
                      [image](float f) { image->setFillAmount(f); }, amount, duration, image);
}

Tweens::FloatTween UiTweens::anchorPosX(RectTransform* rect, float x, double duration) {
    return Tweens::to([rect] { return rect->anchoredPosition().x; },
                      [rect](float v) {
                          // Reads y afresh at each step instead of keeping the starting one, so a
                          // simultaneous anchorPosY tween or other change of y is not overwritten.
                          rect->setAnchoredPosition({v, rect->anchoredPosition().y});
                      },
                      x, duration, rect);
}

Tweens::FloatTween UiTweens::anchorPosY(RectTransform* rect, float y, double duration) {
    return Tweens::to([rect] { return rect->anchoredPosition().y; },
                      [rect](float v) {
                          // Likewise keeps whatever x is current, and changes only y.
                          rect->setAnchoredPosition({rect->anchoredPosition().x, v});
                      },
                      y, duration, rect);
}

// Writes both coordinates at each step, so running it beside a single-axis tween of the same
// rectangle makes them compete for that axis.
Tweens::Vec2Tween UiTweens::anchorPos(RectTransform* rect, Vec2 position, double duration) {
    return Tweens::to([rect] { return rect->anchoredPosition(); },
                      [rect](Vec2 p) { rect->setAnchoredPosition(p); }, position, duration, rect);
}

}  // namespace engine
