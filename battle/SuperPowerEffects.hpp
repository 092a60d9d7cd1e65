#pragma once
// The super powers' looks in the battle world: the missile falling on the front and bursting,
// the bomb rolling onto the enemy tower, the combo's bursts on an enemy, the heal's falling
// drops, and the flash on a unit a power hits. Each runs by itself when it starts and destroys
// its object at the end.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class SP_Missile : public engine::Component {
public:
    static constexpr float FallFrom = 12;
    static constexpr float FallTo = 0.2f;
    static constexpr double FallSeconds = 1;
    static constexpr float BurstScale = 2.75f;
    static constexpr double BurstSeconds = 1;
    static constexpr double BurstFadeDelay = 1.125;
    static constexpr double BurstFadeSeconds = 0.2;
    static constexpr float ShineAlpha = 0.8f;
    static constexpr double ShineInDelay = 0.975;
    static constexpr double ShineInSeconds = 0.1;
    static constexpr double ShineOutDelay = 1.25;
    static constexpr double ShineOutSeconds = 3;
    static constexpr float CircleScale = 0.08f;
    static constexpr float CircleDepth = 0.1f;
    static constexpr float CircleReach = 8;
    static constexpr float CircleJitter = 0.2f;
    static constexpr double CircleSeconds = 1;
    static constexpr double CircleShrinkDelay = 1.3;
    static constexpr double CircleShrinkSeconds = 0.3;

    engine::Handle<engine::Object> missileTrans;
    engine::Handle<engine::Object> explodeTrans;
    engine::Handle<engine::SpriteRenderer> explodeSR;
    engine::Handle<engine::SpriteRenderer> ShineSR;
    std::vector<engine::Handle<engine::Object>> Circles;

protected:
    void awake() override;
    void start() override;
};

class SP_Bomb : public engine::Component {
public:
    static constexpr float RollFrom = 5;
    static constexpr double FadeInSeconds = 0.0625;
    static constexpr float GrowScale = 1.25f;
    static constexpr double GrowSeconds = 0.5;
    static constexpr double RollSeconds = 1;
    static constexpr float ShineAlpha = 0.8f;
    static constexpr double ShineInSeconds = 0.1;
    static constexpr double ShineOutDelay = 0.1;
    static constexpr double ShineOutSeconds = 2;
    static constexpr float CircleScale = 0.08f;
    static constexpr double CircleGrowSeconds = 0.05;
    static constexpr float CircleReach = 3;
    static constexpr float CircleJitter = 0.2f;
    static constexpr double CircleSeconds = 0.6;
    static constexpr double CircleShrinkDelay = 0.3;
    static constexpr double CircleShrinkSeconds = 0.3;

    engine::Handle<engine::Object> BombTrans;
    engine::Handle<engine::SpriteRenderer> BombSP;
    std::vector<engine::Handle<engine::Object>> Circles;
    engine::Handle<engine::SpriteRenderer> ShineSR;

protected:
    void awake() override;
    void start() override;

private:
    void burst();
};

class SP_Series : public engine::Component {
public:
    static constexpr double Gap = 0.25;
    static constexpr double GrowSeconds = 0.125;
    static constexpr double ShrinkSeconds = 0.1;
    static constexpr double LifeSeconds = 1.25;

    std::vector<engine::Handle<engine::Object>> Images;

protected:
    void awake() override;
    void start() override;
};

class SP_Heal : public engine::Component {
public:
    static constexpr double Gap = 0.25;
    static constexpr double FadeInSeconds = 0.5;
    static constexpr double FadeOutSeconds = 0.25;
    static constexpr double FallSeconds = 0.8;
    static constexpr double LifeSeconds = 2;

    /// The drops and their sprites, paired by index.
    std::vector<engine::Handle<engine::Object>> Images;
    std::vector<engine::Handle<engine::SpriteRenderer>> Sprites;

protected:
    void awake() override;
    void start() override;
};

/// The flash on a unit that a power hits: it pops up and fades.
class SP_Hit : public engine::Component {
public:
    static constexpr float PopScale = 1.2f;
    static constexpr double PopSeconds = 0.15;
    static constexpr double FadeSeconds = 0.35;

    engine::Handle<engine::SpriteRenderer> sprite;

protected:
    void awake() override;
    void start() override;
};
