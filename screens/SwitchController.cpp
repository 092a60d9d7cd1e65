/*
 * Runs a tab bar in which a tap goes through OnTab to OpenPageOf, which covers the content,
 * recolours the captions and swaps the pages a moment later, while OnTab slides the indicator and
 * updates the buttons. Creation uses the same OpenPageOf with the static OpenPage, and enabling
 * the bar schedules RefreshUI, which places the indicator without a slide. The buttons, captions
 * and pages are matched by index, so the three lists must keep the same order.
 */
#include "screens/SwitchController.hpp"

#include <cstddef>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/Button3Script.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {

// Switches the press feedback together with the button so that the two stay in step; a button
// without that component is only switched itself.
void setButtonEnabled(const engine::Handle<engine::Button>& button, bool enabled) {
    if (!button) {
        return;
    }
    button->setEnabled(enabled);
    if (auto* press = button->object().getComponent<Button3Script>()) {
        press->setEnabled(enabled);
    }
}

}  // namespace

void SwitchController::awake() {
    if (!screen_parts::requireParts(*this, "SwitchController",
                                    {{"indicator_RectTrans", indicator_RectTrans},
                                     {"buttons", buttons},
                                     {"buttonTexts", buttonTexts},
                                     {"theRect", theRect},
                                     {"ContentGOs", ContentGOs},
                                     {"SwitchCoverCG", SwitchCoverCG}})) {
        return;
    }
    // Each page runs its own creation once, before it is first shown.
    for (const auto& page : ContentGOs) {
        page->setActive(true);
        page->setActive(false);
    }
    SwitchCoverCG->alpha = 0;
    SwitchCoverCG->object().setActive(false);
    for (size_t j = 0; j < buttons.size(); ++j) {
        buttons[j]->onClick.add(this, [this, j] { OnTab(static_cast<int>(j)); });
    }
    OpenPageOf(OpenPage);
    // OpenPageOf has just started a colour tween on this caption. Killing it and setting the
    // colour directly shows the first tab as chosen at once instead of over 0.2 seconds.
    if (OpenPage >= 0 && static_cast<size_t>(OpenPage) < buttonTexts.size()) {
        engine::Label* caption = buttonTexts[static_cast<size_t>(OpenPage)].get();
        Tweens::kill(caption);
        caption->setColor(theColor);
    }
}

void SwitchController::OnTab(int j) {
    OpenPageOf(j);
    const auto& button = buttons[static_cast<size_t>(j)];
    Tweens::moveX(&indicator_RectTrans->object(), button->object().position().x,
                  IndicatorSlideSeconds);
    // Enabling all the buttons first frees the previously open tab without having to remember
    // which one it was.
    for (const auto& b : buttons) {
        setButtonEnabled(b, true);
    }
    // The open tab cannot be tapped again.
    setButtonEnabled(button, false);
}

void SwitchController::OpenPageOf(int w) {
    engine::CanvasGroup* cover = SwitchCoverCG.get();
    // Ends an earlier flash first, since its last step would hide the cover while this change is
    // still running.
    Tweens::kill(cover);
    cover->object().setActive(true);
    cover->alpha = 1;
    UiTweens::fade(cover, 1, 0)->onComplete(this, [cover = SwitchCoverCG] {
        if (!cover) {
            return;
        }
        UiTweens::fade(cover.get(), 0, CoverFadeSeconds)
            ->setDelay(CoverFadeDelay)
            .onComplete([cover] {
                if (cover) {
                    cover->object().setActive(false);
                }
            });
    });
    for (size_t i = 0; i < ContentGOs.size() && i < buttonTexts.size(); ++i) {
        engine::Label* caption = buttonTexts[i].get();
        Tweens::kill(caption);
        const bool open = static_cast<int>(i) == w;
        UiTweens::color(caption, open ? theColor : originalColor,
                        open ? OpenCaptionSeconds : OtherCaptionSeconds);
    }
    // The swap comes after 0.01 s, inside the 0.02 s for which the cover stays opaque before its
    // fade. An index that matches no page, such as 3 with three pages, leaves them all hidden.
    PressFeedback::TimerOn(&object(), PageSwapDelay)->onComplete(this, [this, w] {
        for (size_t i = 0; i < ContentGOs.size(); ++i) {
            if (ContentGOs[i]) {
                ContentGOs[i]->setActive(static_cast<int>(i) == w);
            }
        }
    });
}

void SwitchController::onEnable() {
    // Once the bar has its size on the shown screen.
    ObjectInSceenInfo::getTweener(RefreshDelay)->onComplete(this, [this] { RefreshUI(); });
}

void SwitchController::RefreshUI() {
    if (!indicator_RectTrans || !theRect || buttons.empty() || OpenPage < 0 ||
        static_cast<size_t>(OpenPage) >= buttons.size() ||
        !buttons[static_cast<size_t>(OpenPage)]) {
        return;
    }
    // A bar 1040 wide with four buttons gives (1040 - 40) / 4 = 250. The check above also keeps
    // the button count from being zero here.
    const float width =
        (theRect->rect().width - IndicatorInset) / static_cast<float>(buttons.size());
    indicator_RectTrans->setSize({width, IndicatorHeight});
    engine::Object& indicator = indicator_RectTrans->object();
    Tweens::kill(&indicator);
    engine::Vec3 at = indicator.position();
    at.x = buttons[static_cast<size_t>(OpenPage)]->object().position().x;
    indicator.setPosition(at);
}

// The tweens run on the indicator, the cover and the captions, so each of these is killed
// separately; any of them may already be gone.
void SwitchController::onDestroy() {
    Tweens::kill(&object());
    if (indicator_RectTrans) {
        Tweens::kill(&indicator_RectTrans->object());
    }
    if (SwitchCoverCG) {
        Tweens::kill(SwitchCoverCG.get());
    }
    for (size_t i = 0; i < ContentGOs.size() && i < buttonTexts.size(); ++i) {
        if (buttonTexts[i]) {
            Tweens::kill(buttonTexts[i].get());
        }
    }
    OpenPage = 0;
}
