/*
 * Builds named actions from the definitions that content supplies. Bind turns each definition into
 * an InputAction, which Find then looks up and SetEnabled switches together with the rest.
 */
#include "engine/input/action_set.h"

#include "engine/content/declaration.h"

namespace engine {

void ActionSet::Definition::Declare(Declaration<Definition>& type)
{
    type.Setting("name", &Definition::name).Required();
    type.Setting("bindings", &Definition::bindings);
}

void ActionSet::Declare(Declaration<ActionSet>& type)
{
    type.Setting("actions", &ActionSet::m_definitions);
    type.Check(&ActionSet::Bind);
}
REGISTER_TYPE(ActionSet);

Ref<InputAction> ActionSet::Find(std::string_view actionName)
{
    const auto found = m_actions.find(actionName);
    return found != m_actions.end() ? &found->second : nullptr;
}

void ActionSet::Bind(Reader& reader)
{
    for (const Definition& definition : m_definitions) {
        // Actions start disabled. A repeated name leaves the first action in place and is reported
        // as a fault.
        if (!m_actions.try_emplace(definition.name, Bindings(definition.name, definition.bindings), false).second)
            reader.Inside("actions").Fault(fmt::format("two actions are named \"{}\"", definition.name));
    }
}

void ActionSet::SetEnabled(bool enabled)
{
    for (auto& [actionName, action] : m_actions)
        action.m_enabled = enabled;
}

} // namespace engine
