/*
 * Sets the title's width once at start from GameManager::TheDevice: 550 for class 5, 650 for 2 and
 * 750 for 1. Any other value also gives 550 but leaves the layout element's minimum width as it
 * was.
 */
#include "screens/TitleWidthScript.hpp"

#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

void TitleWidthScript::start() {
    float width = WidthLongPhone;
    bool classified = true;
    switch (GameManager::TheDevice) {
        case 5:
            width = WidthLongPhone;
            break;
        case 2:
            width = WidthPhone;
            break;
        case 1:
            width = WidthTablet;
            break;
        default:
            classified = false;
            break;
    }
    engine::RectTransform::of(object()).setWidth(width);
    if (auto* element = object().getComponent<engine::LayoutElement>(); element && classified) {
        element->minWidth = width;
    }
}
