/*
 * Waits once after start, then destroys the assigned layout components and finally itself, while
 * the object and its children stay.
 */
#include "screens/removeComponentScript.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

void removeComponentScript::start() {
    ObjectInSceenInfo::getTweener(DelaySeconds)->onComplete(this, [this] {
        // Handles are tested when the wait ends, so any of the four may be left unassigned.
        if (contentSizeFitter) {
            engine::Component::destroy(contentSizeFitter.get());
        }
        if (verticleLayoutGroup) {
            engine::Component::destroy(verticleLayoutGroup.get());
        }
        if (horizontalLayoutGroup) {
            engine::Component::destroy(horizontalLayoutGroup.get());
        }
        if (gridLayoutGroup) {
            engine::Component::destroy(gridLayoutGroup.get());
        }
        // Comes last because the steps above still read this component's handles.
        engine::Component::destroy(object().getComponent<removeComponentScript>());
    });
}
