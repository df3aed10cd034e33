#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace VORDANE::Trellwick {

/// A state class as content names it.
struct StateClass {
    std::string_view fullName; ///< With its namespace, as in VORDANE.Trellwick.IdlePlayerState.
    std::type_index type;
    std::type_index entityType;
    void* (*create)(); ///< A new object, as an EntityState of that entity.

    std::string_view simpleName() const { return fullName.substr(fullName.rfind('.') + 1); }
};

/// Filled by REGISTER_STATE before the program starts, and never changed after.
inline std::vector<StateClass>& StateClasses()
{
    static std::vector<StateClass> classes;
    return classes;
}

/// Empty for a class that was not registered.
inline std::string_view SimpleStateName(std::type_index type)
{
    for (const StateClass& stateClass : StateClasses())
        if (stateClass.type == type)
            return stateClass.simpleName();
    return {};
}

} // namespace VORDANE::Trellwick
