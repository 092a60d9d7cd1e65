/*
 * Keeps the sizes set in the resource as a base and derives the current ones from it whenever the
 * label is enabled, then applies the one for the device class.
 */
#include "screens/fontSizeHandler.hpp"

#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Label.hpp"

void fontSizeHandler::awake() {
    theText = object().getComponent<engine::Label>();
    // The base must be copied before onEnable first overwrites the sizes.
    size_iPhoneX_temp = size_iPhoneX;
    size_iPhoneTall_temp = size_iPhoneTall;
    size_iPad_temp = size_iPad;
    Apply();
}

void fontSizeHandler::onEnable() {
    const int setting = GameManager::fontSize;
    if (setting == 0 || setting == 1) {
        // Setting 2 has no size of its own: the label keeps the size last applied.
        const float add = setting == 1 && isChangeBySettings ? LargerStep : 0;
        // Counted from the base, so steps never pile up: 40 becomes 45 under setting 1 and returns
        // to 40 under setting 0.
        size_iPhoneX = size_iPhoneX_temp + add;
        size_iPhoneTall = size_iPhoneTall_temp + add;
        size_iPad = size_iPad_temp + add;
    }
    Apply();
}

void fontSizeHandler::Apply() {
    if (!theText) {
        return;
    }
    switch (GameManager::TheDevice) {
        case 5:
            theText->setFontSize(size_iPhoneX);
            break;
        case 2:
            theText->setFontSize(size_iPhoneTall);
            break;
        case 1:
            theText->setFontSize(size_iPad);
            break;
        default:
            break;
    }
}
