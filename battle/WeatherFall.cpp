/*
 * Scatters the object's children at random over a box centred on the camera's x and on centreY,
 * then moves them every update and wraps each coordinate. The box is worked out afresh each time,
 * so a child left behind by the camera reappears inside it.
 */
#include "battle/WeatherFall.hpp"

#include <cmath>

#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "screens/UIController.hpp"

namespace {

/// v brought into [low, low + span).
float wrapped(float v, float low, float span) {
    // fmod keeps the sign of v - low, so the span is added and the remainder taken again. With low
    // -2 and span 14, v = -3 gives -1, then 13, and lands at 11. A span of zero would give NaN.
    return low + std::fmod(std::fmod(v - low, span) + span, span);
}

}  // namespace

void WeatherFall::awake() {
    const float left = cameraX() - area.x / 2;
    const float bottom = centreY - area.y / 2;
    for (int i = 0; i < object().childCount(); ++i) {
        object().child(i)->setPosition({left + engine::LooksRandom::range(0.0f, area.x),
                                        bottom + engine::LooksRandom::range(0.0f, area.y), 0});
    }
}

void WeatherFall::update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    const float left = cameraX() - area.x / 2;
    const float bottom = centreY - area.y / 2;
    for (int i = 0; i < object().childCount(); ++i) {
        engine::Object* child = object().child(i);
        const engine::Vec3 p = child->position();
        child->setPosition({wrapped(p.x + driftSpeed * dt, left, area.x),
                            wrapped(p.y - fallSpeed * dt, bottom, area.y), p.z});
    }
}

float WeatherFall::cameraX() const {
    const auto* ui = UIController::me.get();
    return ui != nullptr && ui->cameraTrans ? ui->cameraTrans->position().x : 0;
}
