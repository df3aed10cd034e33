/*
 * Gathers the contact points noted during a step and, at its end, sorts them so that each pair's
 * points lie together, then tells both sides of the pair. The sorted keys of the step before show
 * which pairs are new.
 */
#include "engine/physics/contacts/collision_pairs.h"

#include "engine/scene/hooks.h"

#include <algorithm>

namespace engine {

void CollisionPairs::Note(const Touch& a, const Touch& b)
{
    // ColliderPair orders the proxies by itself, but the contacts and velocities go by side too,
    // so the touches are swapped whole before they are split up.
    if (b.proxy.id < a.proxy.id)
        return Note(b, a);
    m_points.push_back(
        {ColliderPair(a.proxy, b.proxy), {a.contact, b.contact}, {a.velocity, b.velocity}, m_points.size()});
}

void CollisionPairs::Announce()
{
    const auto keyOf = [](const Point& point) { return point.pair.key(); };
    // A stable sort would take a buffer from the heap in every step.
    std::ranges::sort(m_points, {}, [](const Point& point) { return std::pair(point.pair.key(), point.order); });
    for (auto first = m_points.begin(); first != m_points.end();) {
        const ColliderPair::Key key = keyOf(*first);
        const auto end = std::ranges::upper_bound(first, m_points.end(), key, {}, keyOf);
        if (!std::ranges::binary_search(m_previous, key))
            Tell({first, end}, Hooks::CollisionEnter);
        Tell({first, end}, Hooks::CollisionStay);
        m_current.push_back(key);
        first = end;
    }
    // The keys were added in sorted order, which the binary search of the next step relies on.
    std::swap(m_previous, m_current);
    m_current.clear();
    m_points.clear();
}

void CollisionPairs::Tell(std::span<const Point> points, bool (*hook)(SceneObject&, const Collision&))
{
    const Point& first = points.front();
    first.pair.TellBoth([&](SceneObject& object, Collider& other, size_t side) {
        m_told.clear();
        for (const Point& point : points)
            m_told.push_back(point.contacts[side]);
        hook(object, {other, first.velocities[1 - side] - first.velocities[side], m_told});
    });
}

} // namespace engine
