#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// What a routine can wait for. Every wait lasts at least until the next frame.

struct NextFrame {};

/// Scaled time. It does not end while the game is paused.
struct Seconds {
    explicit Seconds(float seconds) : duration(seconds) {}
    float duration;
};

/// A routine that was started. Awaiting it waits until it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool running() const;
    /// A routine that stops itself goes on as far as its next wait. Stopping one that has ended does nothing.
    void Stop() const;

private:
    friend class Routine;
    std::weak_ptr<RoutineState> m_state;
};

/// Behaviour that unfolds over time, written as a coroutine and run by Component::StartRoutine. Awaiting another
/// Routine starts it on the same component. Take parameters by value, and components as Ref: the caller's references
/// are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine other);
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}

    ~Routine()
    {
        if (m_coroutine)
            m_coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

} // namespace engine
