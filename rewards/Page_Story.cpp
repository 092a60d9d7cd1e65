/*
 * Starts the story page's music after a short delay and lets each close button open the hub and
 * fade the music out.
 */
#include "rewards/Page_Story.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/ui/Button.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Page_Story::awake() {
    screen_parts::requireParts(*this, "Page_Story", {{"closeButtons", closeButtons}});
}

void Page_Story::start() {
    ObjectInSceenInfo::getTweener(MusicDelay)->onComplete(this, [] {
        // The sound manager is looked up when the delay ends, so it need not exist when the page
        // starts.
        if (SoundManager::me) {
            SoundManager::me->StartBGM("music_others");
        }
    });
    for (const auto& button : closeButtons) {
        button->onClick.add(this, [this] {
            UIController::openPage("index", &object(), UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicOutSeconds);
            }
        });
    }
}
