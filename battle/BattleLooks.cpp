#include "battle/BattleLooks.hpp"

#include <charconv>

#include "engine/Ease.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "engine/world/WorldText.hpp"
#include "screens/PressFeedback.hpp"

namespace battle_looks {
namespace {

// Dark outlines are not drawn, so the numbers take strong colours that read on every sky.
constexpr engine::Color kDamageColor{0.86f, 0.08f, 0.16f, 1};
constexpr engine::Color kHealColor{0.05f, 0.55f, 0.2f, 1};

// Rises by rise and fades out over seconds, then goes.
void riseAndFade(engine::Object* object, float rise, float seconds) {
    const float y = object->localPosition().y;
    engine::Tweens::moveLocalY(object, y + rise, seconds)->setEase(engine::Ease::OutQuad);
    PressFeedback::TimerOn(object, seconds)->onComplete(object, [object] {
        engine::Object::destroy(object);
    });
}

engine::Object* number(engine::Object* parent, engine::Vec3 at, const std::string& text,
                       engine::Color color) {
    engine::Object* object = engine::Object::create("HitBlood", parent);
    object->setPosition(at);
    auto* label = object->addComponent<engine::WorldText>();
    label->setText(text);
    label->setColor(color);
    label->setSize(NumberSize);
    label->setSortingOrder(NumberOrder);
    riseAndFade(object, NumberRise, NumberSeconds);
    engine::Tweens::to([label] { return label->alpha(); }, [label](float a) { label->setAlpha(a); },
                       0.0f, NumberSeconds / 2, label)
        ->setDelay(NumberSeconds / 2);
    return object;
}

}  // namespace

std::string ShortNumber(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

engine::Object* DamageNumber(engine::Object* parent, engine::Vec3 at, float damage) {
    return number(parent, at, "-" + ShortNumber(damage), kDamageColor);
}

engine::Object* HealNumber(engine::Object* parent, engine::Vec3 at, float heal) {
    return number(parent, at, "+" + ShortNumber(heal), kHealColor);
}

engine::Object* Soul(engine::Object* parent, engine::Vec3 at, bool isMe) {
    engine::Object* object = engine::Object::create("Soul", parent);
    object->setPosition(at);
    auto* sprite = object->addComponent<engine::SpriteRenderer>();
    sprite->setPicture(isMe ? "fx_soul_me" : "fx_soul_enemy");
    sprite->setColor({1, 1, 1, 1});
    sprite->size = {SoulSize, SoulSize};
    sprite->setSortingOrder(NumberOrder - 1);
    riseAndFade(object, SoulRise, SoulSeconds);
    engine::SpriteTweens::fade(sprite, 0, SoulSeconds);
    return object;
}

}  // namespace battle_looks
