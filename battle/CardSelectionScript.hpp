#pragma once
// The card-choice cover of the battle menu: one entry per card id with the owned count, and one
// for no card. Shown, it marks the chosen card; hidden, it keeps and stores the choice and has
// the menu redraw its card area.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

class Card_UI_Script;

class CardSelectionScript : public engine::Component {
public:
    /// Index = card id 0 to 11.
    std::vector<engine::Handle<Card_UI_Script>> card_UI_Scripts;
    engine::Handle<Card_UI_Script> not_use_card_UI_Script;

    /// The id of the first card entry that is on, or -1 when none is.
    int ChosenCard() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};
