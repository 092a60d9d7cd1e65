#pragma once
// Builders of the battle cards' pieces: the picture of any one of the twelve cards, and the
// card-choice cover of the battle menu.

#include <string>

#include "engine/Math.hpp"
#include "engine/Object.hpp"

class Card_Big_All_Script;
class Page_GameMenu;

namespace card_build {

/// The twelve card pictures over o, one shown at a time.
Card_Big_All_Script* bigCard(engine::Object* o);

/// The card-choice cover filling parent, hidden: its title and close button, one entry per card
/// id in rows of the four types (two types a row in a wide window), and the entry for no card.
void myCardCover(engine::Object* parent, Page_GameMenu* page);

}  // namespace card_build
