/*
 * Makes the battle's damage numbers, heal signs and souls from resource names held by the main
 * screen. Without that screen, a parent or a name, the result is null, so callers must check it.
 */
#include "battle/BattleLooks.hpp"

#include <charconv>

#include "battle/Item_HitBlood.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "screens/UIController.hpp"

namespace battle_looks {
namespace {

// The position is set after the object is made under its parent.
engine::Object* made(const std::string& resource, engine::Object* parent, engine::Vec3 at) {
    if (resource.empty() || parent == nullptr) {
        return nullptr;
    }
    engine::Object* object = engine::ResourceCatalog::instantiate(resource, parent);
    if (object != nullptr) {
        object->setPosition(at);
    }
    return object;
}

}  // namespace

std::string ShortNumber(float value) {
    char buffer[32];
    // to_chars writes no closing zero, so the string is built from the start and the returned end.
    // The shortest text of a float fits easily in 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

engine::Object* DamageNumber(engine::Object* parent, engine::Vec3 at, float damage) {
    if (!UIController::me) {
        return nullptr;
    }
    engine::Object* object = made(UIController::me->hitBloodGO, parent, at);
    if (object != nullptr) {
        // An object without this component is still returned, just without the damage text.
        if (auto* number = object->getComponent<Item_HitBlood>()) {
            number->setText("-" + ShortNumber(damage));
        }
    }
    return object;
}

engine::Object* HealSign(engine::Object* parent, engine::Vec3 at) {
    return UIController::me ? made(UIController::me->healBloodGO, parent, at) : nullptr;
}

engine::Object* Soul(engine::Object* parent, engine::Vec3 at, bool isMe) {
    if (!UIController::me) {
        return nullptr;
    }
    return made(isMe ? UIController::me->Soul_Me : UIController::me->Soul_Enemy, parent, at);
}

}  // namespace battle_looks
