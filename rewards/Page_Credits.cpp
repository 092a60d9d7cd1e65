/*
 * Connects the credits page's buttons once its parts are checked: each close button opens the hub
 * with a fade through black, and the mail button hands over to ServerSettings::OpenSupportMail,
 * with no page state kept.
 */
#include "rewards/Page_Credits.hpp"

#include "data/Constants.hpp"
#include "data/ServerSettings.hpp"
#include "engine/ui/Button.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Page_Credits::awake() {
    screen_parts::requireParts(*this, "Page_Credits",
                               {{"closeButtons", closeButtons}, {"EmailButton", EmailButton}});
}

void Page_Credits::start() {
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] {
            UIController::openPage(Constants::index, &object(), UIController::TransitionFadeBlack);
        });
    }
    EmailButton->onClick.add(this, [] { ServerSettings::OpenSupportMail(); });
}
