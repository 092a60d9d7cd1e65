/*
 * Keeps only the picture at the given index active; an index outside the list, such as -1, hides
 * them all.
 */
#include "battle/Card_Big_All_Script.hpp"

#include "screens/RequiredParts.hpp"

void Card_Big_All_Script::awake() {
    screen_parts::requireParts(*this, "Card_Big_All_Script", {{"Cards", Cards}});
}

void Card_Big_All_Script::OpenCard(int which) {
    for (size_t i = 0; i < Cards.size(); ++i) {
        Cards[i]->setActive(static_cast<int>(i) == which);
    }
}
