#pragma once

#include "gameplay/entity/entity_state.h"

#include <algorithm>

namespace VORDANE::Trellwick {

struct EntityStateManagerEvents {
    static void Declare(Declaration<EntityStateManagerEvents>& type);

    EventList<> onChange;
    EventList<std::type_index> onEnter;
    EventList<std::type_index> onExit;
};

template <class T = void>
class EntityStateManager;

/// What every state machine offers to code that does not know its entity's class.
template <>
class EntityStateManager<void> : public Component {
public:
    static void Declare(Declaration<EntityStateManager>& type);

    EntityStateManagerEvents events;

    /// Positions in the authored list, which is how animators number the states; -1 for none.
    int index() const { return m_index; }
    int lastIndex() const { return m_lastIndex; }

    /// An index out of range is ignored.
    virtual void Change(int to) = 0;
    virtual void Step() = 0;
    virtual void OnContact(Collider& other) = 0;

protected:
    /// Reports the names that are not those of states of `entityType`.
    static void CheckStateNames(const std::vector<std::string>& names, const std::type_info& entityType,
                                Reader& reader);

    static bool paused() { return Time::timeScale() <= 0; }

    /// The class of each state, in list order.
    std::vector<std::type_index> m_states;
    int m_index = -1;
    int m_lastIndex = -1;

private:
    std::string StateName(int position) const;
};

/// The state machine of an entity of class `T`. It has no states until its first frame, and stands still while the
/// game is paused. A change exits and enters at once, even when it is to the current state.
template <class T>
class EntityStateManager : public EntityStateManager<> {
public:
    EntityState<T>* current() const { return At(m_index); }
    EntityState<T>* last() const { return At(m_lastIndex); }
    Ref<T> entity() const { return m_entity; }

    /// Nothing happens when the list has no state of exactly this class.
    template <class TState>
    void Change()
    {
        Change(IndexOf<TState>());
    }

    void Change(const EntityState<T>* to)
    {
        Change(
            static_cast<int>(std::ranges::find(m_list, to, [](auto& state) { return state.get(); }) - m_list.begin()));
    }

    void Change(int to) override
    {
        if (!At(to) || paused())
            return;

        // Held apart from `m_index`, which a change made inside the exit would move on.
        if (const int from = m_index; At(from)) {
            At(from)->Exit(*m_entity);
            events.onExit.Invoke(m_states[from]);
            m_lastIndex = from;
        }
        m_index = to;
        current()->Enter(*m_entity);
        events.onEnter.Invoke(m_states[m_index]);
        events.onChange.Invoke();
    }

    /// Subclasses do not count.
    template <class... TStates>
    bool IsCurrentOfType() const
    {
        return current() && ((m_states[m_index] == typeid(TStates)) || ...);
    }

    template <class TState>
    bool ContainsStateOfType() const
    {
        return std::ranges::count(m_states, std::type_index(typeid(TState))) > 0;
    }

    void Step() override
    {
        if (current() && !paused())
            current()->Step(*m_entity);
    }

    void OnContact(Collider& other) override
    {
        if (current() && !paused())
            current()->OnContact(*m_entity, other);
    }

protected:
    virtual typename EntityState<T>::List GetStateList() = 0;

    /// The state's position in the list, or one past its end.
    template <class TState>
    int IndexOf() const
    {
        return static_cast<int>(std::ranges::find(m_states, std::type_index(typeid(TState))) - m_states.begin());
    }

    void OnFirstFrame() override
    {
        InitializeEntity();
        InitializeStates();
    }

private:
    void InitializeEntity() { m_entity = GetComponent<T>(); }

    /// The first state becomes current without being entered.
    void InitializeStates()
    {
        m_list = GetStateList();
        for (const auto& state : m_list)
            m_states.emplace_back(typeid(*state));
        if (!m_list.empty())
            m_index = 0;
    }

    EntityState<T>* At(int position) const
    {
        return position >= 0 && position < std::ssize(m_list) ? m_list[position].get() : nullptr;
    }

    typename EntityState<T>::List m_list;
    Ref<T> m_entity;
};

} // namespace VORDANE::Trellwick
