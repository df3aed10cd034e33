#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// What all event lists share, whatever their argument.
class EventListBase {
public:
    struct Listener {
        Ref<const Referable> owner; ///< The listener ends with it.
        std::function<void(const void* argument)> call;
        bool wired = false;
    };

    /// Removes what `owner` added by code.
    void RemoveListeners(const Referable& owner);
    /// Removes everything that was added by code; what content wired stays.
    void RemoveAllListeners();
    /// For the content loader: replaces the wired listeners.
    void Wire(std::vector<Listener> listeners);

protected:
    void Add(Listener listener);
    void Raise(const void* argument) const;

private:
    /// The listeners that are alive and that `keep` accepts.
    std::vector<Listener> Select(const std::function<bool(const Listener&)>& keep) const;
    void Replace(std::vector<Listener> listeners);

    /// Replaced and never edited, so that a raise can go on with the list it began with.
    std::shared_ptr<const std::vector<Listener>> m_listeners;
};

/// Listeners that run in order, wired ones first. `EventList<>` passes nothing and `EventList<int>` a number; to pass a
/// component, use a Ref. Changes made during a raise count from the next one.
template <class... Argument>
requires(sizeof...(Argument) <= 1) class EventList : public EventListBase {
public:
    void AddListener(const Referable& owner, std::function<void(Argument...)> listener)
    {
        Add({owner, [listener = std::move(listener)]([[maybe_unused]] const void* argument) {
                 listener(*static_cast<const Argument*>(argument)...);
             }});
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner& owner, Method method)
    {
        AddListener(owner, [&owner, method](Argument... argument) { (owner.*method)(argument...); });
    }

    void Invoke(const Argument&... argument) const
    {
        if constexpr (sizeof...(Argument) == 0)
            Raise(nullptr);
        else
            Raise(&argument...);
    }
};

} // namespace engine
