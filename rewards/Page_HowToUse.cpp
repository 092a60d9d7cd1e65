/*
 * Wires the close buttons and times the music: start sets a short timer that begins the page's
 * tune, and closing opens the hub first and then fades the sound to zero.
 */
#include "rewards/Page_HowToUse.hpp"

#include "data/Constants.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/ui/Button.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Page_HowToUse::awake() {
    screen_parts::requireParts(*this, "Page_HowToUse", {{"closeButtons", closeButtons}});
}

void Page_HowToUse::start() {
    ObjectInSceenInfo::getTweener(MusicDelaySeconds)->onComplete(this, [] {
        // Looked up when the timer ends, so a missing SoundManager just means no music.
        if (SoundManager::me) {
            SoundManager::me->StartBGM(Music);
        }
    });
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] {
            UIController::openPage(Constants::index, &object(), UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicOutSeconds);
            }
        });
    }
}
