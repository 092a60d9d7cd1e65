/*
 * Checks its three lists of objects in awake, then sets in start which of them show. The selected
 * island picks the one description, and GameManager::openedIslandIndex splits the bosses between
 * colour and grey.
 */
#include "battle/Window_Bosses.hpp"

#include "data/GameManager.hpp"
#include "screens/Page_Index.hpp"
#include "screens/RequiredParts.hpp"

void Window_Bosses::awake() {
    screen_parts::requireParts(
        *this, "Window_Bosses",
        {{"BossDescriptions", BossDescriptions}, {"BossGrey", BossGrey}, {"BossColor", BossColor}});
}

void Window_Bosses::start() {
    // With no island selected the id is -1, which matches no index, so every description is
    // hidden.
    const int island = Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : -1;
    for (size_t i = 0; i < BossDescriptions.size(); ++i) {
        BossDescriptions[i]->setActive(static_cast<int>(i) == island);
    }
    for (size_t i = 0; i < BossGrey.size() && i < BossColor.size(); ++i) {
        // An island below the opened one has had its boss beaten.
        const bool beaten = static_cast<int>(i) < GameManager::openedIslandIndex;
        BossGrey[i]->setActive(!beaten);
        BossColor[i]->setActive(beaten);
    }
}
