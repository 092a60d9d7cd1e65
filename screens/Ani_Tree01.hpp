#pragma once
// Puts like objects out of step: their animators start at a random point of the cycle and run at
// a slightly different speed each.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/world/Animator.hpp"

class Ani_Tree01 : public engine::Component {
public:
    static constexpr const char* CycleOffsetParameter = "CycleOffset";
    static constexpr float MinSpeed = 0.9f;
    static constexpr float MaxSpeed = 1.1f;

    engine::Handle<engine::Animator> ani;

protected:
    void awake() override;
    void start() override;
};
