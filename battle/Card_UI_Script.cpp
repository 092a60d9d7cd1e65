/*
 * Shows one card's owned count and sets whether it can be chosen. SetNumber is the single place
 * where the count, badge, toggle and fading change together, so they agree after each call.
 */
#include "battle/Card_UI_Script.hpp"

#include <string>

#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ToggleScript.hpp"

void Card_UI_Script::awake() {
    screen_parts::requireParts(*this, "Card_UI_Script",
                               {{"toggle", toggle},
                                {"toggleScript", toggleScript},
                                {"CG", CG},
                                {"numImage", numImage},
                                {"numText", numText},
                                {"selectedGO", selectedGO},
                                {"iconImage", iconImage}});
}

void Card_UI_Script::SetNumber(int num) {
    numText->setText(std::to_string(num));
    const bool owned = num > 0;
    numImage->setColor(owned ? color2 : color1);
    // Both the toggle and its script are switched, so neither stays active for a card with a count
    // of 0.
    toggle->setEnabled(owned);
    toggleScript->setEnabled(owned);
    // The chosen mark is the toggle's own graphic: shown, it follows the toggle.
    selectedGO->setActive(owned);
    numImage->object().setActive(owned);
    if (owned) {
        CG->alpha = 1;
        return;
    }
    CG->alpha = NotOwnedAlpha;
    // A colour tween still running on the icon would overwrite the alpha set next, so it is ended
    // first.
    engine::Tweens::kill(iconImage.get());
    PressFeedback::AlphaAtOnce(iconImage.get(), NotOwnedIconAlpha);
}

void Card_UI_Script::onDestroy() {
    // The icon may already be gone or never set when the entry is destroyed.
    if (iconImage) {
        engine::Tweens::kill(iconImage.get());
    }
}
