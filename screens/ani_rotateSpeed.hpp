#pragma once
// Sets how fast the object's rotating clip plays.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/world/FrameAnimation.hpp"

class ani_rotateSpeed : public engine::Component {
public:
    static constexpr const char* ClipName = "tion_rotate01";

    engine::Handle<engine::FrameAnimation> animation;
    float speed = 1;

protected:
    void awake() override;
    void start() override;
};
