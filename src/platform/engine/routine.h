#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace Mirel::Platform {

/// Names a started routine to its component. No routine is `None`.
enum class RoutineId : uint64_t { None };

/// Work that goes on over several frames: a coroutine that awaits `NextFrame`, `Until`, a time, or another routine.
///
///     Routine Door::Open() {
///         co_await Until([this] { return _unlocked; });
///         co_await Swing();
///     }
///
/// It does nothing until it is awaited or given to `Component::StartRoutine`. Awaiting another routine costs no frame
/// and passes on what that one throws. Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    /// Where a started routine, or the innermost one that it awaits, stands still.
    struct Suspension {
        std::coroutine_handle<> at;
        bool (*isOver)(void* wait) = nullptr;  ///< Null when the next frame will do.
        void* wait = nullptr;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle || _handle.done(); }
    Handle await_suspend(Handle caller) const {
        _handle.promise().suspension = caller.promise().suspension;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Goes on in the next frame's pass over the routines.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle self) const { *self.promise().suspension = {self}; }
};

/// Tests a condition at once, and goes on in the next frame if it holds. Otherwise tests it once a frame, and goes on
/// as soon as it does.
template <class Condition>
class Until : public std::suspend_always {
    // GCC 12 destroys the captures of a closure twice when it is written inside a co_await.
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "Capture by reference: a routine's locals outlive its waits");

public:
    explicit Until(Condition condition) : _condition(condition) {}

    void await_suspend(Routine::Handle self) {
        *self.promise().suspension = {self, _condition() ? nullptr : &Holds, this};
    }

private:
    static bool Holds(void* wait) { return static_cast<Until*>(wait)->_condition(); }

    Condition _condition;
};

/// Waits for that much scaled time.
Routine WaitSeconds(float seconds);

}  // namespace Mirel::Platform
