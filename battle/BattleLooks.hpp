#pragma once
// Where the battle's numbers and souls come from: the resources the main screen names, made
// under a parent at a world position. A name left empty shows nothing.

#include <string>

#include "engine/Math.hpp"

namespace engine {
class Object;
}  // namespace engine

namespace battle_looks {

/// The shortest general form of a number: 15 gives "15", 7.5 gives "7.5".
std::string ShortNumber(float value);
/// "-" and the damage, under parent at a world position.
engine::Object* DamageNumber(engine::Object* parent, engine::Vec3 at, float damage);
/// The heal sign, which carries its own text.
engine::Object* HealSign(engine::Object* parent, engine::Vec3 at);
/// A fallen hero's or enemy's soul.
engine::Object* Soul(engine::Object* parent, engine::Vec3 at, bool isMe);

}  // namespace battle_looks
