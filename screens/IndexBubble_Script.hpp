#pragma once
// The hub's speech bubble: shows its lines one after another, each for a while, and again after
// a pause; two buttons bring the next line at once and one sends the bubble away.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
}  // namespace engine

class IndexBubble_Script : public engine::Component {
public:
    std::vector<std::string> TalkingStrings;
    engine::Handle<engine::Button> btn, btn2, btn3;
    engine::Handle<engine::CanvasGroup> bubbleCG;
    engine::Handle<engine::Object> bubbleTrans;
    engine::Handle<engine::Label> theText;
    /// The bubble's timers run on this object, so they end with the bubble.
    engine::Handle<engine::Object> c1;
    float startdelaytime = 3;
    float showtime = 5;
    float totaltime = 12;
    /// The line shown next.
    int which = 0;

    static constexpr float ShownY = -40;
    static constexpr float LeftY = 20;
    static constexpr float RestY = -10;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void CycleStep();
    void ShowNextLine();
    void HideBubble();
    /// Stops any earlier timer and runs the cycle step after totaltime.
    void RestartCycleTimer();
};
