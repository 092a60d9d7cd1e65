#include "engine/Routine.hpp"

#include <exception>

#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::error("routine failed");
    }
}

void RoutineWait::await_suspend(Routine::HandleType h) noexcept {
    wait.frame = Time::frameCount();
    h.promise().wait = std::move(wait);
}

RoutineWait nextFrame() {
    return {Routine::Wait{Routine::Wait::Kind::NextFrame, 0, 0, {}}};
}

RoutineWait seconds(double duration) {
    return {Routine::Wait{Routine::Wait::Kind::Seconds, 0, Time::time() + duration, {}}};
}

RoutineWait until(std::function<bool()> condition) {
    return {Routine::Wait{Routine::Wait::Kind::Until, 0, 0, std::move(condition)}};
}

}  // namespace engine
