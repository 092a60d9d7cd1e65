#pragma once
// The super powers' explosions: rings that swell one after the other, or pieces thrown out along
// their own x, fading as they go. Each plays every time its object is enabled and removes the
// object when its last piece is done.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class Effect_SP_Explode1 : public engine::Component {
public:
    static constexpr float FirstSize = 100;
    static constexpr float SizeStep = 15;
    static constexpr double GrowSeconds = 0.5;
    static constexpr double Stagger = 0.15;
    static constexpr float ShownAlpha = 0.75f;
    static constexpr double FadeDelay = 0.25;
    static constexpr double FadeSeconds = 0.25;

    std::vector<engine::Handle<engine::Object>> circleTrans;
    /// The circles' pictures, paired by index.
    std::vector<engine::Handle<engine::SpriteRenderer>> circleImgs;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};

class Effect_SP_Explode2 : public engine::Component {
public:
    static constexpr float Reach = 120;
    static constexpr double FlySeconds = 0.25;
    static constexpr float ShownAlpha = 0.75f;
    static constexpr double FadeDelay = 0.25;
    static constexpr double Stagger = 0.1;
    static constexpr double FadeSeconds = 0.25;

    std::vector<engine::Handle<engine::Object>> itemTrans;
    std::vector<engine::Handle<engine::SpriteRenderer>> itemSPs;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};
