/*
 * Passes a state manager's enter and exit events on to content as events without arguments, for
 * the states whose class names are listed. The first frame finds the manager and adds one listener
 * for each event through Relay, which filters by name each time a state changes.
 */
#include "gameplay/entity/entity_state_manager_listener.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EntityStateManagerListener::Declare(Declaration<EntityStateManagerListener>& type)
{
    type.Setting("onEnter", &EntityStateManagerListener::onEnter);
    type.Setting("onExit", &EntityStateManagerListener::onExit);
    type.Setting("states", &EntityStateManagerListener::states);
    type.Check(&EntityStateManagerListener::Check);
}
REGISTER_TYPE(EntityStateManagerListener);

void EntityStateManagerListener::Check(Reader& reader) const
{
    for (const std::string& name : states)
        if (std::ranges::count(StateClasses(), name, &StateClass::simpleName) == 0)
            reader.Inside("states").Expected("the name of a state class, without its namespace", name);
    if (!GetComponentInParent<EntityStateManager<>>())
        reader.Fault("needs a state manager on its object or on one above");
}

void EntityStateManagerListener::OnFirstFrame()
{
    m_manager = GetComponentInParent<EntityStateManager<>>();
    Relay(m_manager->events.onEnter, onEnter);
    Relay(m_manager->events.onExit, onExit);
}

void EntityStateManagerListener::Relay(EventList<std::type_index>& from, const EventList<>& to)
{
    // The names are compared at each event, so a change to states acts without listening again.
    // The captured reference to one of this component's own event lists stays valid as long as the
    // component does.
    from.AddListener(*this, [this, &to](std::type_index state) {
        if (std::ranges::count(states, SimpleStateName(state)) > 0)
            to.Invoke();
    });
}

} // namespace VORDANE::Trellwick
