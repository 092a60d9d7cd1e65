#pragma once
// The souls that leave fallen units: a fallen hero's puffs of smoke burst out and vanish, a
// fallen enemy's ghost flaps its wings and floats away upwards.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class Effect_Soul_Me : public engine::Component {
public:
    static constexpr float StartSize = 0.05f;
    static constexpr float PuffSize = 0.18f;
    static constexpr double GrowDelay = 0.02;
    static constexpr double GrowSeconds = 0.1;
    static constexpr float NearX = 0.2f;
    static constexpr double NearSeconds = 0.175;
    static constexpr float FarX = 1;
    static constexpr double FarDelay = 0.01;
    static constexpr double FarSeconds = 0.2;
    static constexpr float LastX = 1.2f;
    static constexpr double LastSeconds = 0.1;
    static constexpr double ShrinkDelay = 0.225;
    static constexpr double ShrinkSeconds = 0.175;
    static constexpr double LifeSeconds = 0.5;

    /// The puffs, each moving out along its own x.
    std::vector<engine::Handle<engine::Object>> smokes;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

class Effect_Soul_Enemy : public engine::Component {
public:
    static constexpr float Rise = 16;
    static constexpr double RiseSeconds = 6;
    static constexpr float ShownAlpha = 0.9f;
    static constexpr double FadeInSeconds = 0.2;
    static constexpr double FadeOutDelay = 2.3;
    static constexpr double FadeOutSeconds = 1;
    static constexpr float WingUp = 50, WingDown = 20;

    std::vector<engine::Handle<engine::SpriteRenderer>> sr;
    engine::Handle<engine::Object> wing1Trans, wing2Trans, trans;
    float wavetime = 0.3f;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void flap();
};
