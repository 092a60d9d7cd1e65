/*
 * Plays a short text from appearance to removal: the texts fade in, a timer runs for Wait seconds,
 * then everything fades out while the object rises and finally destroys itself.
 */
#include "battle/Item_HitBlood.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "engine/world/WorldText.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;

namespace {

engine::TweenRef fadeText(engine::WorldText* text, float alpha, double seconds) {
    return Tweens::to([text] { return text->alpha(); }, [text](float a) { text->setAlpha(a); },
                      alpha, seconds, text);
}

}  // namespace

void Item_HitBlood::awake() {
    // With missing texts the fade-in is skipped, as the loop below uses each one unchecked.
    if (!screen_parts::requireParts(*this, "Item_HitBlood", {{"texts", texts}})) {
        return;
    }
    for (const auto& text : texts) {
        text->setAlpha(0);
        fadeText(text.get(), 1, FadeInSeconds)->setDelay(FadeInDelay);
    }
}

void Item_HitBlood::setText(const std::string& s) {
    for (const auto& text : texts) {
        if (text) {
            text->setText(s);
        }
    }
}

void Item_HitBlood::start() {
    ObjectInSceenInfo::getTweener(static_cast<float>(Wait))->onComplete(this, [this] {
        riseAndGo();
    });
}

void Item_HitBlood::riseAndGo() {
    for (const auto& text : texts) {
        fadeText(text.get(), 0, FadeOutSeconds)->setDelay(FadeOutDelay);
    }
    if (sprite) {
        engine::SpriteTweens::fade(sprite.get(), 0, FadeOutSeconds)->setDelay(FadeOutDelay);
    }
    engine::Object* o = &object();
    // The target height is fixed now, before RiseDelay passes. The end of the rise destroys the
    // object, so a fade-out that lasts longer is cut short.
    Tweens::moveLocalY(o, o->localPosition().y + moveYDistance, RiseSeconds)
        ->setDelay(RiseDelay)
        .onComplete(this, [o] { engine::Object::destroy(o); });
}

void Item_HitBlood::onDestroy() {
    // The text fades hold raw pointers and must not outlive their texts.
    Tweens::killTree(&object());
}
