#pragma once
// The prize reel: a strip of prize cells slides past the prize frame, slows down and stops, the
// winning cell comes up enlarged, its prize is credited through the page's currency display, and
// the page goes back by itself to where the learner came from.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
class Item_Lottery_Script;
class MoneyScript;

class Page_Lottery : public engine::Component {
public:
    // The strip's run, from the page's start: a wait, a speeding up, a steady run and a stop that
    // overshoots a little, in cells of Space.
    static constexpr float DrumDelay = 0.1f;
    static constexpr float SpinDelay = 0.5f;
    static constexpr float SpeedUpCells = 8;
    static constexpr float SpeedUpSeconds = 2;
    static constexpr float RunCells = 20;
    static constexpr float RunSeconds = 1;
    static constexpr float StopCells = 23;
    static constexpr float StopSeconds = 1.5f;
    // From the stop: the big cell, the reel fading out, the currency display fading in.
    static constexpr float BigFadeDelay = 0.2f;
    static constexpr float BigFadeSeconds = 0.2f;
    static constexpr float BigScaleDelay = 0.5f;
    static constexpr float BigScaleSeconds = 0.5f;
    static constexpr float BigScale = 1.25f;
    static constexpr float BigRiseDelay = 0.2f;
    static constexpr float BigRiseSeconds = 0.3f;
    static constexpr float BigRiseY = 50;
    static constexpr float ReelFadeDelay = 0.2f;
    static constexpr float ReelFadeSeconds = 0.2f;
    static constexpr float MoneyFadeDelay = 0.6f;
    static constexpr float MoneyFadeSeconds = 0.2f;
    static constexpr float ExitDelay = 1.4f;

    /// Lead to the hub.
    std::vector<engine::Handle<engine::Button>> closeButtons;
    /// The distance between two cells along the strip, in the strip's units.
    float Space = 330;
    /// The number of prize kinds.
    int type_num = 5;
    engine::Handle<engine::Object> ParticleGO_Gold;
    engine::Handle<engine::Object> ParticleGO_Diamond;
    /// The cells lie below it; they are collected when the page starts, in their order.
    engine::Handle<engine::Object> LotteryItemsParent;
    std::vector<engine::Handle<Item_Lottery_Script>> item_Lottery_Scripts;
    /// The moving strip.
    engine::Handle<engine::Object> All;
    engine::Handle<engine::CanvasGroup> moneyCG;
    engine::Handle<engine::CanvasGroup> lotteryCG;
    engine::Handle<engine::CanvasGroup> item_Lottery_BigCG;
    engine::Handle<Item_Lottery_Script> item_Lottery_Script_Big;
    engine::Handle<MoneyScript> moneyScript;

protected:
    void awake() override;
    void start() override;

private:
    void FillCells();
    void Spin();
    void ShowPrize();
    void CreditPrize();
    /// Opens the page unless the learner or the reel already left; whether it began.
    bool Leave(const std::string& page, int transition);

    /// Set once the page is on its way out, by a close button or by the reel itself.
    bool leaving_ = false;
};
