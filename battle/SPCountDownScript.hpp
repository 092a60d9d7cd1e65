#pragma once
// The ice count-down over the super-power button: the seconds the enemies stay frozen, a bar
// that empties with them, and the cool-down ring hidden meanwhile (it keeps counting). The
// battle's pause does not stop it.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

class SPCountDownScript : public engine::Component {
public:
    static constexpr double FadeSeconds = 0.1;
    static constexpr double StepSeconds = 1;

    engine::Handle<engine::CanvasGroup> CG;
    /// The seconds left.
    engine::Handle<engine::Label> theText;
    /// A fill from 1 to 0.
    engine::Handle<engine::Image> barImage;
    /// The cool-down ring's group, hidden while the ice lasts.
    engine::Handle<engine::CanvasGroup> SPRestartCG;

    void StartCountDown(int time);

protected:
    void awake() override;
    void onDisable() override;

private:
    void countFrom(int seconds);
    void finish();
};
