/*
 * Keeps an event's listeners as an immutable shared list: a change selects the ones to keep into a
 * new vector and puts that in place of the old. Raising walks the list it began with. Listeners
 * whose owner is gone are skipped by a raise and dropped at the next change.
 */
#include "engine/scene/event_list.h"

namespace engine {

void EventListBase::RemoveListeners(const Referable& owner)
{
    Replace(Select([&](const Listener& listener) { return listener.wired || listener.owner != &owner; }));
}

void EventListBase::RemoveAllListeners()
{
    Replace(Select([](const Listener& listener) { return listener.wired; }));
}

void EventListBase::Wire(std::vector<Listener> listeners)
{
    for (Listener& listener : listeners)
        listener.wired = true;
    // Code-added listeners follow the new wired ones: wiring x over the list w, a, b, where only w
    // was wired, gives x, a, b.
    for (Listener& added : Select([](const Listener& listener) { return !listener.wired; }))
        listeners.push_back(std::move(added));
    Replace(std::move(listeners));
}

void EventListBase::Add(Listener listener)
{
    std::vector<Listener> listeners = Select([](const Listener&) { return true; });
    listeners.push_back(std::move(listener));
    Replace(std::move(listeners));
}

void EventListBase::Raise(const void* argument) const
{
    // This copy keeps the list alive when a listener's call replaces m_listeners.
    const auto listeners = m_listeners;
    if (!listeners)
        return;
    for (const Listener& listener : *listeners)
        if (listener.owner)
            listener.call(argument);
}

std::vector<EventListBase::Listener> EventListBase::Select(const std::function<bool(const Listener&)>& keep) const
{
    std::vector<Listener> selected;
    if (m_listeners)
        for (const Listener& listener : *m_listeners)
            if (listener.owner && keep(listener))
                selected.push_back(listener);
    return selected;
}

void EventListBase::Replace(std::vector<Listener> listeners)
{
    m_listeners = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

} // namespace engine
