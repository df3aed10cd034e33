/*
 * Runs delayed calls and coroutines on the game's clock. Start runs a routine at once up to its
 * first wait; from then on Run resumes those whose deadline has passed and whose awaited routine
 * no longer runs. A routine that ends hands over to the one waiting for it. Run prunes each list
 * only after its pass, so indexes hold while actions add to it.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/hooks.h"
#include "engine/scene/time.h"

namespace engine {

Deadline Deadline::NextFrame()
{
    Deadline deadline;
    deadline.m_frame = Time::frame();
    return deadline;
}

Deadline Deadline::After(float seconds)
{
    Deadline deadline = NextFrame();
    deadline.m_time = Service<Clock>().time + seconds;
    deadline.m_scaled = true;
    return deadline;
}

bool Deadline::passed() const
{
    const Clock& clock = Service<Clock>();
    if (clock.frame == m_frame || (m_scaled && clock.timeScale == 0))
        return false;
    // A wait of 1 s begun at time 5 has 6 as its m_time, and the tolerance lets it pass at
    // 5.9999995.
    return !m_scaled || clock.time + Clock::k_tolerance >= m_time;
}

RoutineState::RoutineState(Component& component, Routine body)
    : routine(std::move(body)), owner(component), epoch(component.m_routineEpoch)
{
}

bool RoutineState::running() const
{
    return !ended && owner && owner->m_routineEpoch == epoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    state->routine.m_coroutine.promise().state = state.get();
    // Listed before it runs, so that a routine started by its body comes after it in the list.
    m_routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::After(float seconds, Component& owner, std::function<void()> action)
{
    m_calls.push_back({Deadline::After(seconds), owner, std::move(action)});
}

void Scheduler::Run()
{
    // Both lists may grow meanwhile; what is added is not due in this frame.
    for (std::size_t i = 0, count = m_calls.size(); i < count; ++i) {
        if (m_calls[i].owner && m_calls[i].deadline.passed()) {
            // Moved out first, since the action may add calls and so move the list's storage. The
            // entry left behind has no owner and is erased below, as are calls whose owner is
            // gone.
            const DelayedCall call = std::exchange(m_calls[i], {});
            Guarded(*call.owner, "a delayed call", call.action);
        }
    }
    std::erase_if(m_calls, [](const DelayedCall& call) { return !call.owner; });

    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i)
        ResumeIfDue(*m_routines[i]);
    std::erase_if(m_routines, [](const auto& state) { return !state->running(); });
}

void Scheduler::Clear()
{
    m_calls.clear();
    m_routines.clear();
}

void Scheduler::ResumeIfDue(RoutineState& state)
{
    if (state.running() && state.deadline.passed() && !state.awaited.running())
        Resume(state);
}

void Scheduler::Resume(RoutineState& state)
{
    state.awaited = {};
    const auto coroutine = state.routine.m_coroutine;
    if (Guarded(*state.owner, "a routine", [&] { coroutine.resume(); }) && !coroutine.done())
        return;

    // The waiter has had its turn in this frame already, being the older of the two.
    state.ended = true;
    // With A waiting for B and B for C, the end of C can carry on B and then A within one frame.
    if (const auto waiter = state.waiter.lock())
        ResumeIfDue(*waiter);
}

} // namespace engine
