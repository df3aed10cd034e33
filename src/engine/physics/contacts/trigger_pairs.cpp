/*
 * Collects the trigger pairs of a step and compares them by key with those of the step before to
 * decide which hooks run. Find only adds to the current list; Announce sorts it, tells the objects
 * and makes it the previous one.
 */
#include "engine/physics/contacts/trigger_pairs.h"

#include "engine/scene/hooks.h"

#include <algorithm>

namespace engine {
namespace {

bool Holds(const std::vector<ColliderPair>& sorted, const ColliderPair& pair)
{
    return std::ranges::binary_search(sorted, pair.key(), {}, &ColliderPair::key);
}

void Tell(const ColliderPair& pair, bool (*hook)(SceneObject&, Collider&))
{
    pair.TellBoth([hook](SceneObject& object, Collider& other, size_t) { hook(object, other); });
}

} // namespace

void TriggerPairs::Find(const Proxy& part, const ProxyIndex& solids, const ProxyIndex& triggers)
{
    // Colliders of one body never pair up. Of two bodies' colliders with ids 4 and 9, the pair is
    // noted when 4 searches and skipped when 9 does.
    const auto consider = [&](const Proxy& other) {
        // When both have a body each finds the other, and the pair is the older one's to note.
        const bool ours = !other.body || (other.body != part.body && part.id < other.id);
        if (ours && geometry::SolidsOverlap(part.solid, other.solid))
            m_current.emplace_back(part, other);
    };
    triggers.Walk(part.bounds, consider);
    // Two solids are never noted here: a solid part searches the triggers alone.
    if (part.trigger)
        solids.Walk(part.bounds, consider);
}

void TriggerPairs::Announce()
{
    std::ranges::sort(m_current, {}, &ColliderPair::key);
    for (const ColliderPair& pair : m_previous)
        if (!Holds(m_current, pair))
            Tell(pair, Hooks::TriggerExit);
    for (const ColliderPair& pair : m_current) {
        if (!Holds(m_previous, pair))
            Tell(pair, Hooks::TriggerEnter);
        Tell(pair, Hooks::TriggerStay);
    }
    std::swap(m_previous, m_current);
    m_current.clear();
}

} // namespace engine
