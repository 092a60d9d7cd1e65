/*
 * Measures the screen once at start, stores its ratio and device class in GameManager, and then
 * sets up the main screen through UIController::me if there is one. Orientation does the full
 * setup of camera, zoom, canvas and margins; FitCanvas is the part that update repeats when the
 * window turns. fittedPortrait_ links the two: it stays empty until the first fit, which keeps
 * update idle in screens without that setup.
 */
#include "screens/canvasController.hpp"

#include <algorithm>

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/ui/Canvas.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void canvasController::awake() {
    screen_parts::requireParts(*this, "canvasController", {{"cs", cs}});
}

// A 2400 by 1080 screen has ratio 2.22 and gives 5, 1920 by 1080 has 1.78 and gives 2, and 2048 by
// 1536 has 1.33 and gives 1. Exactly 2 already counts as 5.
int canvasController::DeviceClass(float ratio) {
    int device = ratio >= LongPhoneRatio ? 5 : 2;
    // Compared in double on the float ratio: a screen of exactly 1.55 to 1 falls just below.
    if (static_cast<double>(ratio) < PhoneRatio) {
        device = 1;
    }
    return device;
}

void canvasController::start() {
    const auto width = static_cast<float>(engine::Platform::screenWidth());
    const auto height = static_cast<float>(engine::Platform::screenHeight());
    // Long side over short side, so a device gets the same class whichever way it is held.
    GameManager::Ratio = std::max(width, height) / std::min(width, height);
    // This match lasts only where no main screen exists; otherwise FitCanvas replaces it with 1 or
    // 0 a moment later.
    if (GameManager::Ratio >= LongPhoneRatio && cs) {
        cs->setMatchWidthOrHeight(LongPhoneMatch);
    }
    // Must be set before Orientation, which reads the class for the canvas and the margins.
    GameManager::TheDevice = DeviceClass(GameManager::Ratio);
    if (UIController::me) {
        Orientation();
    }
}

void canvasController::update() {
    if (!fittedPortrait_ || !UIController::me) {
        return;
    }
    // A square window counts as landscape, here and in Orientation alike.
    const bool portrait = engine::Platform::screenWidth() < engine::Platform::screenHeight();
    if (portrait != *fittedPortrait_) {
        FitCanvas(portrait);
    }
}

void canvasController::Orientation() {
    UIController& ui = *UIController::me;
    const int device = GameManager::TheDevice;
    const bool portrait = engine::Platform::screenWidth() < engine::Platform::screenHeight();
    if (ui.cameraTrans) {
        auto p = ui.cameraTrans->localPosition();
        ui.cameraTrans->setLocalPosition(
            {p.x, portrait ? PortraitCameraY : LandscapeCameraY, CameraZ});
    }
    if (BattleCamera::me) {
        BattleCamera::me->ChangeCamZoom(portrait ? PortraitZoom : LandscapeZoom);
    }
    FitCanvas(portrait);
    if (device == 5) {
        ui.SideDistance = ui.SideDistance_iPhoneX;
        ui.TopDistance = ui.TopDistance_iPhoneX;
        ui.DownDistance = ui.DownDistance_iPhoneX;
    } else if (device == 2) {
        ui.SideDistance = ui.SideDistance_iPhoneTall;
        ui.TopDistance = ui.TopDistance_iPhoneTall;
        ui.DownDistance = ui.DownDistance_iPhoneTall;
    } else if (device == 1) {
        ui.SideDistance = ui.SideDistance_iPad;
        ui.TopDistance = ui.TopDistance_iPad;
        ui.DownDistance = ui.DownDistance_iPad;
    }
}

void canvasController::FitCanvas(bool portrait) {
    UIController& ui = *UIController::me;
    const int device = GameManager::TheDevice;
    // Reset first, because an earlier landscape fit on class 5 may have left LandscapeLargerSize
    // here.
    ui.TheLargerSize = UIController::DefaultLargerSize;
    engine::Vec2 reference;
    if (portrait) {
        reference = {device == 5 ? ShortSize : WideShortSize, UIController::DefaultLargerSize};
    } else if (device == 5) {
        ui.TheLargerSize = LandscapeLargerSize;
        reference = {LandscapeLargerSize, ShortSize};
    } else {
        reference = {UIController::DefaultLargerSize, WideShortSize};
    }
    if (cs) {
        cs->setReferenceResolution(reference);
        cs->setMatchWidthOrHeight(portrait ? 1.0f : 0.0f);
    }
    // Kept equal to the canvas reference: class 5 in landscape stores 3045 by 1125.
    ObjectInSceenInfo::ScreenWidth = reference.x;
    ObjectInSceenInfo::ScreenHeight = reference.y;
    // Without this record update would fit the canvas again on each call after a turn.
    fittedPortrait_ = portrait;
}
