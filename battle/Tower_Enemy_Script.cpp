/*
 * Colours the tower picture by island number, taken on awake from the selected island level, or 0
 * when none is selected.
 */
#include "battle/Tower_Enemy_Script.hpp"

#include <algorithm>

#include "screens/Page_Index.hpp"
#include "screens/RequiredParts.hpp"

void Tower_Enemy_Script::awake() {
    if (screen_parts::requireParts(*this, "Tower_Enemy_Script", {{"towerSprite", towerSprite}})) {
        ShowIsland(Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0);
    }
}

void Tower_Enemy_Script::ShowIsland(int island) {
    if (!towerSprite || islandTints.empty()) {
        return;
    }
    // Negatives become 0 before the cast, where they would wrap. With three tints, island 7 takes
    // index 2.
    const size_t i = island < 0 ? 0 : static_cast<size_t>(island);
    towerSprite->setColor(islandTints[std::min(i, islandTints.size() - 1)]);
}
