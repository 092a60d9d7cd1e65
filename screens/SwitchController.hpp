#pragma once
// A tab bar: buttons along the top, one content page per button, an indicator that slides under
// the chosen button, caption colours, and a cover that flashes over the content while the page
// changes. OpenPage chooses the tab that the next tab bar opens first; any tab bar that is
// destroyed sets it back to the first.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"

class SwitchController : public engine::Component {
public:
    static constexpr float IndicatorSlideSeconds = 0.25f;
    static constexpr float CoverFadeDelay = 0.02f;
    static constexpr float CoverFadeSeconds = 0.2f;
    static constexpr float OpenCaptionSeconds = 0.2f;
    static constexpr float OtherCaptionSeconds = 0.1f;
    static constexpr float PageSwapDelay = 0.01f;
    static constexpr float RefreshDelay = 0.2f;
    /// The indicator is this much narrower than the bar over all tabs, and this high.
    static constexpr float IndicatorInset = 40;
    static constexpr float IndicatorHeight = 120;

    /// The tab that a tab bar opens when it is created.
    static inline int OpenPage = 0;

    engine::Handle<engine::RectTransform> indicator_RectTrans;
    /// The tab buttons, each with its press feedback; other screens may add their own handling.
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<engine::Handle<engine::Label>> buttonTexts;
    /// The bar, whose width sets the indicator's.
    engine::Handle<engine::RectTransform> theRect;
    std::vector<engine::Handle<engine::Object>> ContentGOs;
    engine::Color theColor{};
    engine::Color originalColor{1, 1, 1, 1};
    engine::Handle<engine::CanvasGroup> SwitchCoverCG;

    /// Sizes the indicator and puts it under tab OpenPage at once.
    void RefreshUI();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void OpenPageOf(int w);
    void OnTab(int j);
};
