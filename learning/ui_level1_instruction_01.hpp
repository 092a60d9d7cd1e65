#pragma once
// The looping illustration on the first page of the how-to-learn window: two energy bars fill
// one after the other, then a hand comes up and taps, and the round starts again.

#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"

class ui_level1_instruction_01 : public engine::Component {
public:
    /// Where the hand rests out of sight, and where it taps.
    static constexpr float HandRestY = -50;
    static constexpr float HandTapY = 0;
    static constexpr float SecondBarDelay = 1.25f;
    static constexpr float HandFadeSeconds = 0.2f;
    static constexpr float HandMoveSeconds = 0.3f;
    static constexpr float RoundSeconds = 4.5f;

    std::array<engine::Handle<engine::Object>, 2> energyTrans;
    float energyTime = 1.25f;
    engine::Handle<engine::Object> DisableImageGO;
    engine::Handle<engine::Object> HandTrans;
    engine::Handle<engine::Image> HandImage;
    engine::Handle<engine::Object> ClickedSign;

    /// Starts the illustration again from empty bars.
    void PlayAnimation();

protected:
    void awake() override;
    void onDisable() override;

private:
    void PlayOneRound();
    void HideHand();
    void EmptyBars();
};
