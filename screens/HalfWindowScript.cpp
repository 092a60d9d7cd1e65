/*
 * Plays the entrance and exit of a sheet window and wires its close buttons. Awake checks the
 * parts and parks the sheet out of view; enabling the object then slides it in or shows it at
 * once. CloseWindow fades the whole group before the window is hidden, destroyed or released.
 * valid_ keeps closing and cleanup away from missing parts, and closing_ stays set until the
 * window is enabled again.
 */
#include "screens/HalfWindowScript.hpp"

#include "data/SoundManager.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;
using engine::UiTweens;
using namespace PressFeedback;

namespace {

// Music levels, as shares of the learner's music volume, and how fast they are reached.
constexpr float kOpenMusicLevel = 0.1f;
constexpr float kClosedMusicLevel = 0.4f;
constexpr float kMusicFadeSeconds = 0.2f;
// The sheet's entrance.
constexpr double kEntranceDelay = 0.2;
constexpr float kBackgroundAlpha = 0.75f;
constexpr double kBackgroundFadeSeconds = 0.2;
constexpr double kSlideSeconds = 0.5;
constexpr double kCloseFadeSeconds = 0.125;
const std::string kSlideSound = "woosh03";

void fadeMusic(float level) {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(level, kMusicFadeSeconds);
    }
}

}  // namespace

void HalfWindowScript::awake() {
    if (!screen_parts::requireParts(*this, "HalfWindowScript",
                                    {{"backgroundImage", backgroundImage},
                                     {"HalfWindowTrans", HalfWindowTrans},
                                     {"CG", CG}})) {
        return;
    }
    valid_ = true;
    CG->alpha = 0;
    MoveLocalYAtOnce(HalfWindowTrans.get(), HiddenSheetY);
    for (auto& button : closeWindowButtons) {
        if (button) {
            button->onClick.add(this, [this] { CloseWindow(); });
        }
    }
}

void HalfWindowScript::stopMotions() {
    Tweens::kill(CG.get());
    Tweens::kill(HalfWindowTrans.get());
    Tweens::kill(backgroundImage.get());
}

void HalfWindowScript::onEnable() {
    closing_ = false;
    if (isChangeSound) {
        fadeMusic(kOpenMusicLevel);
    }
    // A close fade still running must not reach its end, where it would hide or destroy the window
    // now being shown.
    stopMotions();
    if (!isStartAnimation) {
        CG->alpha = 1;
        UiTweens::fade(CG.get(), 1, 0);
        MoveLocalYAtOnce(HalfWindowTrans.get(), 0);
        return;
    }
    CG->alpha = 0;
    // The group can turn opaque ahead of the entrance, since the background is transparent and the
    // sheet is parked at HiddenSheetY.
    UiTweens::fade(CG.get(), 0, 0)->onComplete(this, [this] { CG->alpha = 1; });
    backgroundImage->setAlpha(0);
    MoveLocalYAtOnce(HalfWindowTrans.get(), HiddenSheetY)->onComplete(this, [this] {
        // Both motions wait 0.2 s: the background is done at 0.4 s and the sheet arrives at 0.7 s.
        // The sound belongs to the slide's start, so it waits as well.
        UiTweens::fade(backgroundImage.get(), kBackgroundAlpha, kBackgroundFadeSeconds)
            ->setDelay(kEntranceDelay);
        Tweens::moveLocalY(HalfWindowTrans.get(), 0, kSlideSeconds)
            ->setDelay(kEntranceDelay)
            .setEase(engine::Ease::OutQuart)
            .onStart([] { PlayEffect(kSlideSound); });
    });
}

void HalfWindowScript::CloseWindow() {
    if (!valid_ || closing_) {
        return;
    }
    closing_ = true;
    if (isChangeSound) {
        fadeMusic(kClosedMusicLevel);
    }
    UiTweens::fade(CG.get(), 0, kCloseFadeSeconds)->onComplete(this, [this] {
        if (!isDestroy) {
            // The object is kept, and enabling it again runs onEnable, which restores the alpha.
            object().setActive(false);
            return;
        }
        stopMotions();
        if (isPageWindow) {
            engine::Object::destroy(&object());
        } else {
            UIController::CloseAllWindow();
        }
    });
}

void HalfWindowScript::onDestroy() {
    if (valid_) {
        stopMotions();
    }
}
