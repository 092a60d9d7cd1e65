#include "battle/Page_GAME.hpp"

#include <string>

#include "battle/TheGameData.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/Format_Child.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/Format_Parent.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "screens/canvasController.hpp"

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

int islandId() {
    return Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
}

}  // namespace

void Page_GAME::start() {
    showWorld(true);
    // The main screen fitted the camera to the window it started in; a desktop window may have
    // been dragged wide since, and the battle is seen through the panel of the window it has now.
    FitToWindow();
    engine::RectTransform::of(object()).addSizeChangedListener(
        engine::boundTo(this, [this] { FitToWindow(); }));
    const int island = islandId();
    GameManager::SaveRecorod(
        "Play Game:" + std::to_string(island) + "|" + std::to_string(Data_Level::selected_course),
        "");
    UIController::prevPage = "GAME";
}

void Page_GAME::onDisable() {
    showWorld(false);
}

void Page_GAME::FitToWindow() {
    const bool landscape = format_layout::isLandscape();
    if (cameraLandscape_ == landscape) {
        return;
    }
    const bool turned = cameraLandscape_.has_value();
    cameraLandscape_ = landscape;
    if (UIController::me && UIController::me->cameraTrans) {
        engine::Object& camera = *UIController::me->cameraTrans;
        const auto p = camera.localPosition();
        camera.setLocalPosition(
            {p.x,
             landscape ? canvasController::LandscapeCameraY : canvasController::PortraitCameraY,
             canvasController::CameraZ});
    }
    if (BattleCamera::me) {
        BattleCamera::me->ChangeCamZoom(landscape ? canvasController::LandscapeZoom
                                                  : canvasController::PortraitZoom);
    }
    if (!turned) {
        return;
    }
    // The battle set its boundary for the orientation it started in; the towers stay.
    if (TheGameData::me) {
        TheGameData::me->ChangeBoundry(islandId(), Data_Level::selected_course);
    }
    // The panels re-lay themselves at most once a second; a quick drag of the window that turns
    // it within that second would leave them in the other orientation's shape.
    for (Format_Parent* panel : object().getComponentsInChildren<Format_Parent>(true)) {
        panel->Apply();
    }
    for (Format_Child* insets : object().getComponentsInChildren<Format_Child>(true)) {
        insets->Apply();
    }
}

void Page_GAME::SetInputOnLockedArea() {
    if (BattleCamera::me) {
        BattleCamera::me->setInputOnLockedArea();
    }
}
