#include "battle/BattleLooks.hpp"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/Ease.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"

namespace battle_looks {
namespace {

// Dark outlines are not drawn, so the numbers take strong colours that read on every sky.
constexpr engine::Color kDamageColor{0.86f, 0.08f, 0.16f, 1};
constexpr engine::Color kHealColor{0.05f, 0.55f, 0.2f, 1};

// Rises by rise over seconds, fading out in the second half, then goes: one tween does it all.
void riseAndFade(engine::Object* object, float rise, float seconds,
                 const std::function<void(float)>& setAlpha) {
    const float y = object->localPosition().y;
    engine::Tweens::to([] { return 0.0f; },
                       [object, y, rise, setAlpha](float t) {
                           const float eased = 1 - (1 - t) * (1 - t);
                           const engine::Vec3 p = object->localPosition();
                           object->setLocalPosition({p.x, y + rise * eased, p.z});
                           setAlpha(std::min(1.0f, 2 * (1 - t)));
                       },
                       1.0f, seconds, object)
        ->setEase(engine::Ease::Linear)
        .onComplete(object, [object] { engine::Object::destroy(object); });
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
    riseAndFade(object, NumberRise, NumberSeconds, [label](float a) { label->setAlpha(a); });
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
    riseAndFade(object, SoulRise, SoulSeconds, [sprite](float a) { sprite->setAlpha(a); });
    return object;
}

}  // namespace battle_looks
