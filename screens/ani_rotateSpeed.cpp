/*
 * Writes speed into the named clip once, at start, so changing the field later has no effect on
 * the clip; a missing clip is logged and nothing is set.
 */
#include "screens/ani_rotateSpeed.hpp"

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "screens/RequiredParts.hpp"

void ani_rotateSpeed::awake() {
    screen_parts::requireParts(*this, "ani_rotateSpeed", {{"animation", animation}});
}

void ani_rotateSpeed::start() {
    if (engine::FrameClip* clip = animation->clip(ClipName)) {
        clip->speed = speed;
    } else {
        engine::Log::error("ani_rotateSpeed on " + object().name() + ": no clip " + ClipName);
    }
}
