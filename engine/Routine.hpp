#pragma once
// Routines: coroutines owned by a component that wait a frame, some seconds or a condition
// between their steps.

#include <coroutine>
#include <functional>

namespace engine {

class Routine {
public:
    struct Wait {
        enum class Kind { None, NextFrame, Seconds, Until };
        Kind kind = Kind::None;
        long frame = 0;       // the frame in which the wait began
        double resumeAt = 0;  // game time, for Seconds
        std::function<bool()> condition;
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    /// Gives up ownership of the coroutine to the scheduler.
    HandleType release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(HandleType h) : handle_(h) {}
    HandleType handle_;
};

/// Awaitable that parks a routine under a wait condition.
struct RoutineWait {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) noexcept;
    void await_resume() const noexcept {}
};

/// Resumes at the next frame.
RoutineWait nextFrame();
/// Resumes at the first frame at which the given game seconds have passed.
RoutineWait seconds(double duration);
/// Resumes at the first frame at which the condition holds (checked once a frame).
RoutineWait until(std::function<bool()> condition);

}  // namespace engine
