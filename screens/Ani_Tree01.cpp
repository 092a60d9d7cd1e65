/*
 * Draws two random values once at start, a cycle offset from 0 to 1 and a speed from 0.9 to 1.1,
 * and gives both to the animator.
 */
#include "screens/Ani_Tree01.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "screens/RequiredParts.hpp"

void Ani_Tree01::awake() {
    screen_parts::requireParts(*this, "Ani_Tree01", {{"ani", ani}});
}

void Ani_Tree01::start() {
    ani->setFloat(CycleOffsetParameter, engine::LooksRandom::range(0.0f, 1.0f));
    const float speed = engine::LooksRandom::range(MinSpeed, MaxSpeed);
    ani->setSpeed(speed);
    engine::Log::debug("Ani_Tree01 speed " + std::to_string(speed));
}
