#pragma once
// The battle's small looks in their plainest form: damage and heal numbers as world text that
// rises and fades, and souls that rise and fade where a unit fell.

#include <string>

#include "engine/Math.hpp"

namespace engine {
class Object;
}  // namespace engine

namespace battle_looks {

/// Numbers and souls draw over every unit's band.
constexpr int NumberOrder = 1000000;
constexpr float NumberSize = 0.6f;
constexpr float NumberRise = 0.8f;
constexpr float NumberSeconds = 0.7f;
constexpr float SoulSize = 1.2f;
constexpr float SoulRise = 1.5f;
constexpr float SoulSeconds = 1;

/// The shortest general form of a number: 15 gives "15", 7.5 gives "7.5".
std::string ShortNumber(float value);
/// "-" and the damage, under parent at a world position.
engine::Object* DamageNumber(engine::Object* parent, engine::Vec3 at, float damage);
/// "+" and the heal.
engine::Object* HealNumber(engine::Object* parent, engine::Vec3 at, float heal);
/// A fallen hero's or enemy's soul.
engine::Object* Soul(engine::Object* parent, engine::Vec3 at, bool isMe);

}  // namespace battle_looks
