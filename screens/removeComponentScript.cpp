#include "screens/removeComponentScript.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

void removeComponentScript::start() {
    engine::Handle<removeComponentScript> me = this;
    ObjectInSceenInfo::getTweener(DelaySeconds)->onComplete([me] {
        if (!me) {
            return;
        }
        if (me->contentSizeFitter) {
            engine::Component::destroy(me->contentSizeFitter.get());
        }
        if (me->verticleLayoutGroup) {
            engine::Component::destroy(me->verticleLayoutGroup.get());
        }
        if (me->horizontalLayoutGroup) {
            engine::Component::destroy(me->horizontalLayoutGroup.get());
        }
        if (me->gridLayoutGroup) {
            engine::Component::destroy(me->gridLayoutGroup.get());
        }
        engine::Component::destroy(me->object().getComponent<removeComponentScript>());
    });
}
