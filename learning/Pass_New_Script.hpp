#pragma once
// The newly-passed animation over a course or level button: the lock rises and shakes, its
// shackle springs open, a white flash covers the button and the "passed" mark pops up. It plays
// each time its object is shown and hides the object at the end.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class Pass_New_Script : public engine::Component {
public:
    static constexpr float RewardFadeDelay = 0.65f;
    static constexpr float RewardFadeSeconds = 0.1f;
    static constexpr float RewardRiseDelay = 0.2f;
    static constexpr float RewardRise = 60;
    static constexpr float RewardRiseSeconds = 0.5f;
    /// The lock waits for the reward labels to clear.
    static constexpr float LockDelayWithRewards = 0.75f;
    static constexpr float LockRestY = 0;
    static constexpr float LockRaisedY = 30;
    static constexpr float LockRiseSeconds = 0.75f;
    static constexpr float LockDropSeconds = 0.05f;
    static constexpr int LockDropSteps = 16;
    static constexpr float ShackleClosedY = 55;
    static constexpr float ShackleOpenY = 90;
    static constexpr float ShackleSeconds = 0.05f;
    static constexpr int ShackleSteps = 7;
    static constexpr float FlashDelay = 0.75f;
    static constexpr float FlashSeconds = 0.3f;
    static constexpr float MarkSeconds = 0.4f;
    static constexpr float ShineStartX = 30;
    static constexpr float ShineEndXPhone = 75;
    static constexpr float ShineEndX = 65;
    static constexpr float ShineSeconds = 0.15f;
    static constexpr int ShineSteps = 6;

    /// The "passed" mark; optional.
    engine::Handle<engine::Object> PassedRectTrans;
    engine::Handle<engine::Image> BgImage;
    /// The lock body and its shackle.
    engine::Handle<engine::Object> LockTrans;
    engine::Handle<engine::Object> LockTopTrans;
    /// Hidden at the end.
    engine::Handle<engine::Object> GO;
    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Object> ShineGO;
    std::vector<engine::Handle<engine::Image>> ShineImages;
    std::vector<engine::Handle<engine::Object>> ShineTrans;
    engine::Handle<engine::Image> WhiteImage;
    /// Reward labels, shown or not by the owner; each fades through its canvas group.
    std::vector<engine::Handle<engine::Object>> Reward_GO;
    float degree_rotate = 20;
    float time_rotate = 0.07f;

    /// The angles of the lock's shake, one step each.
    std::vector<float> ShakeAngles() const;

protected:
    void awake() override;
    void onEnable() override;

private:
    void Reset();
    void PlayRewards();
    void PlayLock();
    void PlayShine();
    void OpenShackle();
    void Finish();
};
