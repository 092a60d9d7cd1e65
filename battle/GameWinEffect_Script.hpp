#pragma once
// The entrance of the battle-won window, each time it is shown: the window fades in, the laurels
// swing upright and fade in, the rows rise into place one after the other, and a best-record
// stamp, when the battle shows it, drops onto the window last.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

class GameWinEffect_Script : public engine::Component {
public:
    static constexpr double PanelFadeSeconds = 0.25;
    static constexpr float LaurelTilt = 20;
    static constexpr double LaurelDelay = 0.5;
    static constexpr double LaurelSeconds = 0.3;
    static constexpr float RowDrop = 100;
    static constexpr float RowDropStep = 50;
    static constexpr double RowDelay = 0.3;
    static constexpr double RowDelayStep = 0.25;
    static constexpr double RowSeconds = 0.4;
    static constexpr double RowSecondsStep = 0.1;
    static constexpr double RowFadeSeconds = 0.1;
    static constexpr float StampScale = 2.25f;
    static constexpr double StampDelay = 1.75;
    static constexpr double StampFadeSeconds = 0.15;
    static constexpr double StampShrinkSeconds = 0.6;

    /// The rows and their fade groups, paired by index.
    std::vector<engine::Handle<engine::Object>> trans;
    std::vector<engine::Handle<engine::CanvasGroup>> CGs;
    engine::Handle<engine::CanvasGroup> TheCG;
    engine::Handle<engine::Object> BestRecordTrans;
    engine::Handle<engine::CanvasGroup> BestRecordCG;
    engine::Handle<engine::Object> LaurelLeftTrans, LaurelRightTrans;
    engine::Handle<engine::CanvasGroup> LaurelLeftCG, LaurelRightCG;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void stampIfShown();
    void stopAll();

    std::vector<engine::Vec2> rowRest_;
    engine::Vec3 stampSize_{1, 1, 1};
};
