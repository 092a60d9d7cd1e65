/*
 * Restarts a delayed rise and fade at every enable: old motions are killed first, the start values
 * are set at once, and both tweens then wait time_delay.
 */
#include "learning/Item_PassInfo.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

void Item_PassInfo::awake() {
    screen_parts::requireParts(*this, "Item_PassInfo", {{"CG", CG}, {"trans", trans}});
}

void Item_PassInfo::StopMotions() {
    if (CG) {
        engine::Tweens::kill(CG.get());
    }
    if (trans) {
        engine::Tweens::kill(trans.get());
    }
}

void Item_PassInfo::onEnable() {
    StopMotions();
    if (CG) {
        CG->alpha = 0;
        engine::UiTweens::fade(CG.get(), 1, FadeSeconds)->setDelay(time_delay);
    }
    if (trans) {
        // Only Y is replaced, so the X and Z of the layout survive.
        engine::Vec3 p = trans->localPosition();
        p.y = StartY;
        trans->setLocalPosition(p);
        engine::Tweens::moveLocalY(trans.get(), 0, RiseSeconds)->setDelay(time_delay);
    }
}

void Item_PassInfo::onDestroy() {
    StopMotions();
}
