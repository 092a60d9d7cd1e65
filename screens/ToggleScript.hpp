#pragma once
// Press feedback and on/off pictures for a toggle.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/Toggle.hpp"

class ToggleScript : public engine::Component, public engine::PointerReceiver {
public:
    engine::Handle<engine::Toggle> toggle;  // the toggle it serves
    engine::Handle<engine::Object> GO_ON;   // shown while on; may be empty
    engine::Handle<engine::Object> GO_OFF;  // shown while off; may be empty
    /// Shrinks while pressed; may be empty, then there is no press animation.
    engine::Handle<engine::Object> scaleTrans;
    float scale_minus = 0.05f;

    /// "button_press03" when the toggle is on, "button_press" when it is off; for a resource to
    /// bind to the toggle's change.
    void PlaySound();

    unsigned pointerEvents() const override { return Down | Up; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    /// A toggle of a group that is already on stays still: tapping it changes nothing.
    bool animatesPress() const;
    void showState(bool isOn);

    int listenerId_ = 0;
};
