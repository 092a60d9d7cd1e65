/*
 * Matches the badge to the running battle's card type whenever it is enabled; without a battle it
 * leaves everything as it was.
 */
#include "battle/Card_Script.hpp"

#include "battle/TheGame.hpp"
#include "screens/RequiredParts.hpp"

void Card_Script::awake() {
    screen_parts::requireParts(*this, "Card_Script", {{"Cards", Cards}});
}

void Card_Script::onEnable() {
    if (!TheGame::me) {
        return;
    }
    const int type = TheGame::me->Card_Type;
    for (const auto& card : Cards) {
        card->setActive(false);
    }
    // Turns off the badge's own object, so something else must activate it again.
    if (type == -1) {
        object().setActive(false);
        return;
    }
    if (type >= 0 && type < static_cast<int>(Cards.size())) {
        Cards[static_cast<size_t>(type)]->setActive(true);
    }
}
