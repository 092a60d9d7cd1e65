#include "engine/Routine.hpp"

#include <exception>

#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

// The condition of the `until` being awaited: set by until() and taken by the await right after,
// on the one main thread.
std::function<bool()>& pendingCondition() {
    static std::function<bool()> condition;
    return condition;
}

}  // namespace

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
    auto& wait = h.promise().wait;
    wait.kind = kind;
    wait.frame = Time::frameCount();
    wait.resumeAt = resumeAt;
    wait.condition = kind == Routine::Wait::Kind::Until ? std::move(pendingCondition()) : nullptr;
    pendingCondition() = nullptr;
}

RoutineWait nextFrame() {
    return {Routine::Wait::Kind::NextFrame, 0};
}

RoutineWait seconds(double duration) {
    return {Routine::Wait::Kind::Seconds, Time::time() + duration};
}

RoutineWait untilCondition(std::function<bool()> condition) {
    pendingCondition() = std::move(condition);
    return {Routine::Wait::Kind::Until, 0};
}

}  // namespace engine
