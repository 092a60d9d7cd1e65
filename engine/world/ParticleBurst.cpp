/*
 * Simulates and draws short-lived particles in world space. emit() reads the object's position
 * once, so particles already thrown do not follow the object when it moves. update() moves and
 * ages them, and draw() works out their fade from the age alone.
 */
#include "engine/world/ParticleBurst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/render/Painter.hpp"
#include "engine/world/WorldCamera.hpp"

namespace engine {

void ParticleBurst::emit() {
    const Vec3 origin = object().position();
    for (int i = 0; i < count; ++i) {
        // A spread of 60 around 90 gives directions from 60 to 120 degrees.
        const float degrees =
            directionDegrees + LooksRandom::range(-spreadDegrees / 2, spreadDegrees / 2);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float speed = LooksRandom::range(minSpeed, maxSpeed);
        particles_.push_back(
            {origin, {std::cos(radians) * speed, std::sin(radians) * speed, 0}, 0});
    }
}

void ParticleBurst::onEnable() {
    // Emptied first, so particles emitted while the component was disabled do not add to the new
    // burst.
    particles_.clear();
    if (emitOnEnable) {
        emit();
    }
}

void ParticleBurst::onDisable() {
    particles_.clear();
}

void ParticleBurst::update() {
    const auto dt = static_cast<float>(Time::deltaTime());
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in this step's movement.
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::draw(Painter& painter, const WorldCamera& camera) const {
    const Vec2 view = painter.size();
    const float radius = size / 2 * camera.pixelsPerUnit(view);
    for (const Particle& p : particles_) {
        const Vec2 c = camera.worldToScreen(p.position, view);
        Color tint = color;
        // At age 0.15 of a 0.6 lifetime, three quarters of the alpha remain. The test avoids
        // dividing by a zero lifetime.
        tint.a *= lifetime > 0 ? std::max(0.0f, 1 - p.age / lifetime) : 0;
        const Quad quad{{{c.x - radius, c.y - radius},
                         {c.x - radius, c.y + radius},
                         {c.x + radius, c.y + radius},
                         {c.x + radius, c.y - radius}}};
        painter.fillEllipse(quad, tint);
    }
}

}  // namespace engine
