#pragma once

#include "gameplay/core/vocabulary.h"
#include "gameplay/entity/state_classes.h"

#include <optional>

namespace VORDANE::Trellwick {

/// One way in which an entity of class `T` behaves. It keeps no reference to the entity: every operation is given it.
template <class T>
class EntityState {
public:
    using EntityType = T;
    using List = std::vector<std::unique_ptr<EntityState>>;

    virtual ~EntityState() = default;

    std::optional<EventList<>> onEnter;
    std::optional<EventList<>> onExit;

    /// Seconds; 0 throughout the first step.
    float timeSinceEntered() const { return m_timeSinceEntered; }

    void Enter(T& entity)
    {
        m_timeSinceEntered = 0;
        if (onEnter)
            onEnter->Invoke();
        OnEnter(entity);
    }

    void Exit(T& entity)
    {
        if (onExit)
            onExit->Invoke();
        OnExit(entity);
    }

    void Step(T& entity)
    {
        OnStep(entity);
        m_timeSinceEntered += Time::deltaTime();
    }

    /// After the entity's move, for each collider that it touches.
    virtual void OnContact(T&, Collider&) {}

    /// Null unless `typeName` is the full name of a state of `T`.
    static std::unique_ptr<EntityState> CreateFromString(std::string_view typeName)
    {
        for (const StateClass& stateClass : StateClasses())
            if (stateClass.fullName == typeName && stateClass.entityType == typeid(T))
                return std::unique_ptr<EntityState>(static_cast<EntityState*>(stateClass.create()));
        return nullptr;
    }

    static List CreateListFromStringArray(const std::vector<std::string>& array)
    {
        List list;
        for (const std::string& typeName : array)
            if (auto state = CreateFromString(typeName))
                list.push_back(std::move(state));
        return list;
    }

protected:
    virtual void OnEnter(T&) {}
    virtual void OnExit(T&) {}
    /// A step runs to its end even after it has changed the state, and the last change wins.
    virtual void OnStep(T& entity) = 0;

private:
    float m_timeSinceEntered = 0;
};

template <class State>
bool RegisterState(std::string_view fullName)
{
    using Base = EntityState<typename State::EntityType>;
    const auto create = []() -> void* { return static_cast<Base*>(new State()); };
    StateClasses().push_back({fullName, typeid(State), typeid(typename State::EntityType), create});
    return true;
}

/// Lets content list a state class by its full name.
#define REGISTER_STATE(State)                                                                                          \
    [[maybe_unused]] static const bool k_registered##State = RegisterState<State>("VORDANE.Trellwick." #State)

} // namespace VORDANE::Trellwick
