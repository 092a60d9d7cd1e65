#pragma once
// The cool-down ring over the super-power button: it fills round while the power recharges and,
// when full, goes away, flashes the button, starts the ready halo and the button's pulse. While
// shown it lies over the button and takes its taps; the ready flag is what the press checks.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
class ani_Scale;

class SPRestartScript : public engine::Component {
public:
    static constexpr double BackingSeconds = 0.1;
    static constexpr float ShineAlpha = 0.75f;
    static constexpr double ShineDelay = 0.1;
    static constexpr double ShineSeconds = 0.5;

    engine::Handle<engine::CanvasGroup> CG;
    /// The ring's fill, 0 to 1, and its counterpart, 1 to 0.
    engine::Handle<engine::Image> barImage;
    engine::Handle<engine::Image> barImage_opsite;
    engine::Handle<engine::Image> bgImage;
    engine::Color color_done{1, 1, 1, 1};
    engine::Color color_progress{1, 1, 1, 1};
    /// The button's pulse, off while the power recharges.
    engine::Handle<::ani_Scale> ani_Scale;
    engine::Handle<engine::Image> shineImage;
    /// The ready halo.
    engine::Handle<engine::Object> RoundEffectGO;

    /// Starts the cool-down of that many seconds; the power is not ready until it ends.
    void StartCountDown(float time);
    /// The battle's pause and resume hold and play the fill.
    void PauseCount();
    void ResumeCount();
    /// The cool-down has run out since it last started.
    bool isReady() const { return ready_; }

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void ready();

    bool ready_ = false;
};
