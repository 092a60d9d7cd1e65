/*
 * Works once, in awake: bright mode at most removes the object, while dark mode applies each
 * switched-on change whose target is set.
 */
#include "screens/AdjustStyle.hpp"

#include "data/GameManager.hpp"
#include "engine/Object.hpp"

void AdjustStyle::awake() {
    if (!GameManager::isDarkMode) {
        if (isBrightModeDestroy) {
            engine::Object::destroy(&object());
        }
        return;
    }
    // Replaces the configured imageColor but paints nothing by itself; changeImageColor must be on
    // too.
    if (isDarkBG) {
        imageColor = DarkBackground;
    }
    if (changeImageColor && image) {
        image->setColor(imageColor);
    }
    if (changeImageSprite && image && !ImageSprite.empty()) {
        image->picture = ImageSprite;
    }
    if (changeDisableImage && image) {
        image->setEnabled(false);
    }
    if (changeTextMeshColor && textMesh) {
        textMesh->setColor(textMeshColor);
    }
    if (changeCGAlpha && CG) {
        CG->alpha = theAlpha;
    }
    if (isDarkModeDestroy) {
        engine::Object::destroy(&object());
    }
}
