#include "battle/Page_GAME.hpp"

#include <string>

#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

void Page_GAME::start() {
    if (UIController::me && UIController::me->WORLD) {
        UIController::me->WORLD->setActive(true);
    }
    const int island = Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
    GameManager::SaveRecorod(
        "Play Game:" + std::to_string(island) + "|" + std::to_string(Data_Level::selected_course),
        "");
    UIController::prevPage = "GAME";
}

void Page_GAME::onDisable() {
    if (UIController::me && UIController::me->WORLD) {
        UIController::me->WORLD->setActive(false);
    }
}

void Page_GAME::SetInputOnLockedArea() {
    if (BattleCamera::me) {
        BattleCamera::me->setInputOnLockedArea();
    }
}
