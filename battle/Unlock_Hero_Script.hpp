#pragma once
// The hero-unlock animation over a hero toggle of the battle menu: a padlock in a bubble rises,
// shines, gives way to a pointing hand that shines again, and the whole fades out and hides
// itself. It plays each time its object is shown.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class Unlock_Hero_Script : public engine::Component {
public:
    static constexpr float HandStartY = -200;
    static constexpr float HandEndY = -25;
    static constexpr float HandSeconds = 0.5f;
    static constexpr float HandFadeSeconds = 0.2f;
    static constexpr float BubbleStartY = -220;
    static constexpr float BubbleEndY = -180;
    static constexpr float BubbleDelay = 0.2f;
    static constexpr float BubbleSeconds = 0.5f;
    static constexpr float ShineStartX = 30;
    static constexpr float ShineEndX = 75;
    static constexpr float ShineFadeSeconds = 0.15f;
    static constexpr float FirstShineMoveSeconds = 0.15f;
    static constexpr float SecondShineMoveSeconds = 0.1f;
    static constexpr float SecondShineDelay = 0.3f;
    static constexpr int ShineDelaySteps = 6;
    static constexpr float GroupInDelay = 0.1f;
    static constexpr float GroupInSeconds = 0.1f;
    /// The group is faded to where it already is: a wait of HoldDelay + HoldSeconds.
    static constexpr float HoldDelay = 1;
    static constexpr float HoldSeconds = 0.4f;
    static constexpr float PartsOutSeconds = 0.1f;
    static constexpr float GroupOutDelay = 1.5f;
    static constexpr float GroupOutSeconds = 0.1f;

    engine::Handle<engine::Object> ShineGO;
    std::vector<engine::Handle<engine::Image>> ShineImages;
    std::vector<engine::Handle<engine::Object>> ShineTrans;
    /// The whole animation's group.
    engine::Handle<engine::CanvasGroup> CG;
    float time_rotate = 0.07f;
    engine::Handle<engine::Object> BubbleTrans;
    engine::Handle<engine::Object> handGO;
    engine::Handle<engine::Image> handImage;
    engine::Handle<engine::CanvasGroup> lockCG;
    engine::Handle<engine::CanvasGroup> bubbleCG;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void Reset();
    /// Each stroke from the start of its path fades in and slides along it after the delay.
    void Shine(float delay, float moveSeconds);
    void ShowHand();
    void StopStrokes();
};
