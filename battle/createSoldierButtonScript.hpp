#pragma once
// One hero button of the battle: the ready and not-ready looks, the recovery fill after a hero
// is sent, and the bounce of a press that may send one. It sits on the button's own control and
// hears its pointer presses.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {
class Image;
}  // namespace engine

class createSoldierButtonScript : public engine::Component, public engine::PointerReceiver {
public:
    static constexpr float PressScale = 0.9f;
    static constexpr double PressSeconds = 0.075;

    float recover_time = 5;
    engine::Handle<engine::Object> bgGO;  // the ready look
    engine::Handle<engine::Image> percentageImage;
    engine::Handle<engine::Object> disableImageGO;  // the not-ready look
    float percentage = 100;
    bool isReady = true;
    bool isEnoughEnergy = true;
    /// The part that bounces; the button's own object when left empty.
    engine::Handle<engine::Object> scaleTrans;
    float scale_minus = 0.1f;
    bool isScale = false;
    engine::Handle<engine::Object> indicatorGO;  // may be empty

    /// Not ready, then the recovery fill over recover_time seconds, then ready.
    void startRecover();
    /// The ready look when ready and with enough energy, else the not-ready look.
    void statusAppearance();
    void PauseDo();
    void ResumeDo();

    unsigned pointerEvents() const override { return Down | Up; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void onDestroy() override;
};
