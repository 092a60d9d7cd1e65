/*
 * Moves the object to local y 0, leaving its x alone.
 */
#include "screens/lesson_over_Avatar_animation.hpp"

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"

void lesson_over_Avatar_animation::onEnable() {
    engine::Tweens::moveLocalY(&object(), 0, DropSeconds)->setDelay(DropDelay);
}
