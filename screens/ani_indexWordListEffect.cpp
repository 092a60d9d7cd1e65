/*
 * Parks the element at OffX and, on each enable, slides it to toX after a short delay. Enabling
 * and disabling both go through putOff(), so a slide starts from the same x even if the last one
 * was cut short.
 */
#include "screens/ani_indexWordListEffect.hpp"

#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"

namespace {
constexpr const char* SlideTag = "slide-in";
}

void ani_indexWordListEffect::start() {
    engine::Vec3 p = object().localPosition();
    p.x = OffX;
    object().setLocalPosition(p);
}

void ani_indexWordListEffect::onEnable() {
    if (GameManager::fontSize == 1) {
        toX = LargeTextX;
    }
    putOff();
    const bool longPhone = GameManager::TheDevice == 5;
    auto slide = engine::Tweens::moveLocalX(&object(), toX,
                                            longPhone ? SlideSecondsLongPhone : SlideSeconds);
    slide->setDelay(SlideDelay).setTag(SlideTag);
    if (!longPhone) {
        slide->setEase(engine::Ease::OutBack);
    }
}

void ani_indexWordListEffect::onDisable() {
    putOff();
}

// The tag limits the kill to the slide, leaving other tweens on this object alone; y and z are
// kept.
void ani_indexWordListEffect::putOff() {
    // A slide still under way would carry the element back in while it is off.
    engine::Tweens::kill(&object(), SlideTag);
    engine::Vec3 p = object().localPosition();
    p.x = OffX;
    object().setLocalPosition(p);
}
