#pragma once
// Routines: coroutines owned by a component that wait a frame, some seconds or a condition
// between their steps.

#include <coroutine>
#include <functional>
#include <type_traits>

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

/// Awaitable that parks a routine under a wait condition. It is kept trivially destructible
/// (the condition of `until` travels beside it) because g++ 12 may destroy the temporaries of a
/// co_await expression twice.
struct RoutineWait {
    Routine::Wait::Kind kind = Routine::Wait::Kind::None;
    double resumeAt = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) noexcept;
    void await_resume() const noexcept {}
};

/// Resumes at the next frame.
RoutineWait nextFrame();
/// Resumes at the first frame at which the given game seconds have passed.
RoutineWait seconds(double duration);
RoutineWait untilCondition(std::function<bool()> condition);

/// Resumes at the first frame at which the condition holds (checked once a frame).
/// g++ 12 may destroy the temporaries of a co_await expression twice, so a condition that owns
/// something (a lambda capturing a shared pointer, say) must be a named variable; a temporary
/// one is refused at compile time.
template <class Condition>
RoutineWait until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
                  "name the condition before awaiting it: it owns something");
    return untilCondition(std::function<bool()>(condition));
}

}  // namespace engine
