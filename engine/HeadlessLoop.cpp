/*
 * Steps the world by a fixed time, read anew from the target rate for each frame, so 60 frames at
 * a rate of 60 cover one second; then runs the quit steps.
 */
#include "engine/HeadlessLoop.hpp"

#include "engine/Notifications.hpp"
#include "engine/Preferences.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace engine {

int HeadlessLoop::run(long frames) {
    World& world = World::instance();
    for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) {
        world.frame(1.0 / Time::targetFrameRate());
    }
    world.applicationQuit();
    Preferences::flush();
    Notifications::flushRunning();
    return 0;
}

}  // namespace engine
