/*
 * Moves a component through creation, enabling and disabling. RunLifecycleHooks compares what the
 * flags and the object's state call for with m_live, and runs a hook only where they differ, so
 * repeated calls do no harm.
 */
#include "engine/scene/component.h"

#include "engine/scene/hooks.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

bool Component::CompareTag(std::string_view tag) const
{
    return m_object->tag == tag;
}

void Component::enabled(bool value)
{
    m_enabled = value;
    // Before creation the flag is only stored; running the hooks here could call OnCreate too
    // early.
    if (m_phase != Phase::Waiting)
        RunLifecycleHooks();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (m_object->activeInHierarchy())
        return Service<Scheduler>().Start(*this, std::move(routine));

    LogWarning("{}:{}: a routine cannot start on an inactive object", m_object->path(), SimpleName(typeid(*this)));
    return {};
}

void Component::RunLifecycleHooks()
{
    if (m_phase == Phase::Waiting && m_object->activeInHierarchy() && !m_destroyed) {
        // If OnCreate sets enabled, the nested call finds this phase and does nothing; the flag is
        // read afterwards.
        m_phase = Phase::Creating;
        Guarded(*this, "OnCreate", [this] { OnCreate(); });
        m_phase = Phase::Created;
    }

    const bool live = m_phase >= Phase::Created && m_enabled && !m_destroyed && m_object->activeInHierarchy();
    if (live == m_live)
        return;

    // Set before the hook, so that activeAndEnabled is already true inside OnEnable and already
    // false inside OnDisable.
    m_live = live;
    if (live) {
        Service<Hooks>().Enrol(*this);
        Guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

} // namespace engine
