/*
 * Carries the card choice between the battle's shared data and a set of toggles. Enabling reads
 * the choice into the toggles; disabling reads it back, stores it and tells the menu.
 */
#include "battle/CardSelectionScript.hpp"

#include <string>

#include "battle/Card_UI_Script.hpp"
#include "battle/Page_GameMenu.hpp"
#include "battle/TheGameData.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Toggle.hpp"
#include "screens/RequiredParts.hpp"

void CardSelectionScript::awake() {
    screen_parts::requireParts(
        *this, "CardSelectionScript",
        {{"card_UI_Scripts", card_UI_Scripts}, {"not_use_card_UI_Script", not_use_card_UI_Script}});
}

// Every toggle is cleared before one is set, so no mark from an earlier showing remains. The
// changes are made without notifying, so that filling in the cover does not count as a tap. An
// index outside the list, such as -1, marks the no-card entry.
void CardSelectionScript::onEnable() {
    for (const auto& entry : card_UI_Scripts) {
        entry->toggle->setIsOnWithoutNotify(false);
    }
    not_use_card_UI_Script->toggle->setIsOnWithoutNotify(false);
    const int chosen = TheGameData::me ? TheGameData::me->Selected_Card : -1;
    if (chosen >= 0 && chosen < static_cast<int>(card_UI_Scripts.size())) {
        card_UI_Scripts[static_cast<size_t>(chosen)]->toggle->setIsOnWithoutNotify(true);
    } else {
        not_use_card_UI_Script->toggle->setIsOnWithoutNotify(true);
    }
    for (size_t id = 0; id < card_UI_Scripts.size(); ++id) {
        card_UI_Scripts[id]->SetNumber(GameManager::CardCount(static_cast<int>(id)));
    }
}

// The no-card entry is not looked at: when it is the one that is on, the search finds nothing and
// gives -1.
int CardSelectionScript::ChosenCard() const {
    for (size_t id = 0; id < card_UI_Scripts.size(); ++id) {
        if (card_UI_Scripts[id]->toggle->isOn()) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

void CardSelectionScript::onDisable() {
    const int chosen = ChosenCard();
    if (TheGameData::me) {
        // Kept before ShowCard is called, so the new choice is already in place when the menu
        // redraws. No card is stored as -1.
        TheGameData::me->Selected_Card = chosen;
    }
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_selectedCard, std::to_string(chosen));
    }
    // Hidden because the menu itself goes away: nothing left to redraw.
    Page_GameMenu* menu = Page_GameMenu::me.get();
    if (menu != nullptr && !menu->isDestroying() && !menu->object().isDestroying()) {
        menu->ShowCard();
    }
}
