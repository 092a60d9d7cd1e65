#include "battle/Page_GAME.hpp"

#include <string>

#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace {

// The main screen's backdrop under every page: opaque, it would hide the battle world.
constexpr const char* PageBackdrop = "PageBackground";

void showWorld(bool shown) {
    if (!UIController::me) {
        return;
    }
    auto& ui = *UIController::me;
    if (ui.WORLD) {
        ui.WORLD->setActive(shown);
    }
    if (engine::Object* backdrop =
            ui.PAGE_TRANS ? ui.PAGE_TRANS->findChild(PageBackdrop) : nullptr) {
        backdrop->setActive(!shown);
    }
}

}  // namespace

void Page_GAME::start() {
    showWorld(true);
    const int island = Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
    GameManager::SaveRecorod(
        "Play Game:" + std::to_string(island) + "|" + std::to_string(Data_Level::selected_course),
        "");
    UIController::prevPage = "GAME";
}

void Page_GAME::onDisable() {
    showWorld(false);
}

void Page_GAME::SetInputOnLockedArea() {
    if (BattleCamera::me) {
        BattleCamera::me->setInputOnLockedArea();
    }
}
