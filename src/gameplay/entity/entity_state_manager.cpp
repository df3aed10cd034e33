/*
 * Exposes the state machine by name and checks authored state names against the registered
 * classes. It works on the base without the entity's class, so states appear here only as
 * positions and type names.
 */
#include "gameplay/entity/entity_state_manager.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EntityStateManagerEvents::Declare(Declaration<EntityStateManagerEvents>& type)
{
    type.Setting("onChange", &EntityStateManagerEvents::onChange);
    type.Setting("onEnter", &EntityStateManagerEvents::onEnter);
    type.Setting("onExit", &EntityStateManagerEvents::onExit);
}

void EntityStateManager<>::Declare(Declaration<EntityStateManager>& type)
{
    type.Setting("events", &EntityStateManager::events);
    type.Property("index", &EntityStateManager::index);
    type.Property("lastIndex", &EntityStateManager::lastIndex);
    type.Property("current", [](const EntityStateManager& self) { return self.StateName(self.m_index); });
    type.Property("last", [](const EntityStateManager& self) { return self.StateName(self.m_lastIndex); });
    // Binds the version that takes a position; being virtual, it reaches the typed machine's
    // override.
    type.Call("Change", &EntityStateManager::Change);
}

void EntityStateManager<>::CheckStateNames(const std::vector<std::string>& names, const std::type_info& entityType,
                                           Reader& reader)
{
    // Goes on after a bad name, so each one is reported. The list builder skips unknown names,
    // which would shift later states down: in A, X, B an unknown X leaves B at 1.
    for (const std::string& name : names) {
        const auto matches = [&](const StateClass& each) {
            return each.fullName == name && each.entityType == entityType;
        };
        if (std::ranges::none_of(StateClasses(), matches))
            reader.Inside("states").Expected("the full name of a state of " + SimpleName(entityType), name);
    }
}

std::string EntityStateManager<>::StateName(int position) const
{
    // Position -1 means no state and gives an empty name.
    return std::string(position < 0 ? "" : SimpleStateName(m_states[position]));
}

} // namespace VORDANE::Trellwick
