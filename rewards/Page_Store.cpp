/*
 * Wires the store page: music after a short delay, close buttons that lead to ReturnPage and fade
 * the music out, and a button that opens the support mail. The way back is worked out at the
 * click, not when the page starts.
 */
#include "rewards/Page_Store.hpp"

#include "data/Constants.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/ServerSettings.hpp"
#include "data/SoundManager.hpp"
#include "engine/ui/Button.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Page_Store::awake() {
    screen_parts::requireParts(*this, "Page_Store",
                               {{"closeButtons", closeButtons}, {"EmailButton", EmailButton}});
}

std::string Page_Store::ReturnPage() {
    const std::string& back = UIController::prevPage;
    // A name counts as a page only if the controller finds a resource for it.
    const bool known = UIController::me && !UIController::me->pageResource(back).empty();
    return known ? back : std::string(Constants::index);
}

void Page_Store::start() {
    ObjectInSceenInfo::getTweener(MusicDelaySeconds)->onComplete(this, [] {
        if (SoundManager::me) {
            SoundManager::me->StartBGM(Music);
        }
    });
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] {
            UIController::openPage(ReturnPage(), &object(), UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicOutSeconds);
            }
        });
    }
    EmailButton->onClick.add(this, [] { ServerSettings::OpenSupportMail(); });
}
