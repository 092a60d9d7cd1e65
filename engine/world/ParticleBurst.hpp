#pragma once
// A burst of small round particles thrown out from the object's position. It bursts each time
// it is enabled, so hiding and showing an effect plays it again; hiding it clears it.

#include <vector>

#include "engine/Math.hpp"
#include "engine/world/WorldDrawable.hpp"

namespace engine {

class ParticleBurst : public WorldDrawable {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };

    int count = 12;
    /// World units a second; each particle's speed is drawn at random between the two.
    float minSpeed = 1;
    float maxSpeed = 3;
    /// Each direction is drawn at random within spreadDegrees around directionDegrees (0 points
    /// right, 90 up).
    float directionDegrees = 90;
    float spreadDegrees = 360;
    /// Seconds a particle lives; it fades out over that time.
    float lifetime = 0.6f;
    Color color{};
    /// Diameter in world units.
    float size = 0.15f;
    /// World units a second squared, pulling down.
    float gravity = 0;
    bool emitOnEnable = true;

    /// Throws out count more particles from where the object is now.
    void emit();
    void clear() { particles_.clear(); }
    int liveCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void draw(Painter& painter, const WorldCamera& camera) const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    std::vector<Particle> particles_;
};

}  // namespace engine
