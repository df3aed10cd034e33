#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// When a wait ends: never in the frame in which it began. Seconds are of scaled time, and stand still while the game
/// is paused; the next frame comes paused or not.
class Deadline {
public:
    static Deadline NextFrame();
    static Deadline After(float seconds);

    bool passed() const;

private:
    long m_frame = 0;
    double m_time = 0;
    bool m_scaled = false;
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineState(Component& component, Routine body);

    bool running() const;

    Routine routine;
    Ref<Component> owner;
    unsigned epoch; ///< The owner's at the start; it stops all its routines by moving on to the next.
    bool ended = false;
    Deadline deadline;
    RoutineHandle awaited;
    std::weak_ptr<RoutineState> waiter;
};

/// Runs delayed calls and routines when they fall due, in the order in which they were asked for.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    /// Calls `action` after `seconds` of scaled time, unless `owner` is destroyed first.
    void After(float seconds, Component& owner, std::function<void()> action);

    void Run();
    void Clear();

private:
    struct DelayedCall {
        Deadline deadline;
        Ref<Component> owner;
        std::function<void()> action;
    };

    void ResumeIfDue(RoutineState& state);
    void Resume(RoutineState& state);

    std::vector<DelayedCall> m_calls;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

} // namespace engine
