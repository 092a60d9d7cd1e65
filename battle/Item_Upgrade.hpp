#pragma once
// The look of one upgrade row: its information pop-up, the shine that sweeps it when the learner
// buys a level, and the lock cover of a hero or super power not yet unlocked.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"

class Item_Upgrade : public engine::Component {
public:
    static constexpr float InfoFadeSeconds = 0.125f;
    static constexpr float ShineRestY = -700;
    static constexpr float ShineEndY = 700;
    static constexpr float ShineSweepSeconds = 0.6f;

    engine::Handle<engine::Button> openButton_Info;
    engine::Handle<engine::Button> closeButton_Info;
    engine::Handle<engine::Object> InfoGO;
    engine::Handle<engine::CanvasGroup> InfoCG;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Object> ShineTrans;
    engine::Handle<engine::Object> LockGO;

    /// Shows the lock cover over the row.
    void Lock();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OpenInfo();
    void CloseInfo();
    void Shine();
};
