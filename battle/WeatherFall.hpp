#pragma once
// Falling weather (rain drops, snowflakes, rising bubbles): the object's children drift through a
// box that stays over the camera, each coming back in at the top when it leaves at the bottom,
// so a few dozen pictures fill the view wherever the learner drags it.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class WeatherFall : public engine::Component {
public:
    /// World units a second: fall downwards (negative rises) and drift to the right.
    float fallSpeed = 8;
    float driftSpeed = 0;
    /// The box the children stay in, centred on the camera's x and on this y.
    engine::Vec2 area{24, 14};
    float centreY = 5;

protected:
    void awake() override;
    void update() override;

private:
    float cameraX() const;
};
