/*
 * Turns what a routine awaits into fields of its shared state, a deadline and perhaps an awaited
 * routine, and then suspends it. Handles hold that state weakly, so one whose state has been
 * released reads as not running.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace engine {

bool RoutineHandle::running() const
{
    const auto state = m_state.lock();
    return state && state->running();
}

void RoutineHandle::Stop() const
{
    if (const auto state = m_state.lock())
        state->ended = true;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    state->deadline = Deadline::NextFrame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    state->deadline = Deadline::After(wait.duration);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other)
{
    state->deadline = Deadline::NextFrame();
    state->awaited = other;
    // If the other state is already gone, no waiter is linked and the next-frame deadline stands.
    if (const auto awaited = other.m_state.lock())
        awaited->waiter = state->weak_from_this();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine other)
{
    return await_transform(state->owner->StartRoutine(std::move(other)));
}

} // namespace engine
