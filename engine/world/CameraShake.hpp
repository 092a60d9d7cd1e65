#pragma once
// Shaking an object (the battle camera) about its position. Shakes of one object add up, and
// the object ends each shake exactly where it would be without it.

#include <string_view>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Tween.hpp"
#include "engine/World.hpp"

namespace engine {

class CameraShake : public WorldService {
public:
    /// The tag of the tweens that time the shakes.
    static constexpr std::string_view kTag = "shake";

    /// Shakes the object's local x and y for duration seconds: about vibrato swings a second,
    /// each up to strength world units from the rest point and turned from the last swing by
    /// half a turn give or take randomness / 2 degrees; with fadeOut the swings shrink to
    /// nothing by the end. The returned tween times the shake; its target is the object and its
    /// tag kTag, so a delay, a pause or a kill of the object's tweens applies to the shake too.
    static TweenRef shake(Object* target, double duration, float strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
    /// What the running shakes add to the object's local position at the end of this frame.
    static Vec3 offset(const Object* target);

    /// The offset is put on at the end of each frame and taken off at the start of the next, so
    /// that updates, routines and tweens read and move the position at rest.
    void onFrame(FramePhase phase, double deltaTime) override;

private:
    struct Shake {
        Handle<Object> target;
        TweenRef timer;
        std::vector<Vec2> swings;  // from rest through every swing back to rest
    };
    struct Applied {
        Handle<Object> target;
        Vec3 rest;
        Vec3 shaken;
        Vec3 offset;
    };

    static Vec2 offsetOf(const Shake& shake);
    void takeOff();
    void putOn();

    std::vector<Shake> shakes_;
    std::vector<Applied> applied_;
};

}  // namespace engine
