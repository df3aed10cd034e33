/*
 * Files proxies into three indexes and answers casts and overlaps from them. MarkStale only queues
 * a proxy; WorkInChanges refreshes its shape and bounds when its group is next asked for. Both
 * queries run through ForEachCandidate, which takes solids from the shared neighbourhood when that
 * covers the query and from the index otherwise.
 */
#include "engine/physics/broad_phase/collider_space.h"

#include <algorithm>

namespace engine {
namespace {

/// Impacts this close are a tie, which the older collider wins whatever order the trees give them in.
constexpr double k_tie = 1e-9;

} // namespace

void ColliderSpace::MarkStale(Proxy& proxy)
{
    proxy.stale = true;
    GroupOf(proxy).changes.push_back({proxy.collider, &proxy});
}

// The proxy's flags must still name the group it was filed in, or m_neighbourhood could keep
// pieces that point at it.
void ColliderSpace::Remove(Proxy& proxy)
{
    proxy.stale = false;
    if (proxy.filing.index)
        proxy.filing.index->Remove(proxy);
    if (&GroupOf(proxy) == &m_solids)
        m_neighbourhood.Forget();
}

void ColliderSpace::WorkInChanges(Group& group)
{
    for (const auto& [owner, proxy] : group.changes) {
        // Since the change was noted, the collider may have been destroyed, disabled or moved to the other group.
        if (!owner || !proxy->stale || &GroupOf(*proxy) != &group)
            continue;
        // A proxy marked twice has two entries; clearing this makes the second one skip.
        proxy->stale = false;
        proxy->solid = owner->solid();
        proxy->bounds = geometry::BoundsOfSolid(proxy->solid);
        ++proxy->revision;
        group.index.Place(*proxy);
    }
    group.changes.clear();
    group.index.Commit();
    // The neighbourhood's pieces point into the solids that were just replaced.
    if (&group == &m_solids)
        m_neighbourhood.Forget();
}

template <class Visit>
void ColliderSpace::ForEachCandidate(const geometry::Reach& reach, QueryFilter filter, Visit&& visit)
{
    const auto walk = [&](const ProxyIndex& index) {
        index.Walk(reach, [&](const Proxy& proxy) {
            if (filter.layers.Contains(*proxy.layer))
                ForEachPiece(proxy.solid, reach, [&](const geometry::Convex& piece, size_t) { visit(proxy, piece); });
        });
    };

    // solids() has to come first, because working in changes may forget the region that Cover
    // tests. The pieces fill a region wider than the query and were gathered for all layers, so
    // both are checked for each piece.
    if (const ProxyIndex& index = solids(); m_neighbourhood.Cover(reach.bounds(), index)) {
        for (const auto& [bounds, proxy, shape] : m_neighbourhood.pieces())
            if (bounds.Overlaps(reach.bounds()) && filter.layers.Contains(*proxy->layer))
                visit(*proxy, *shape);
    } else {
        walk(index);
    }
    if (filter.triggers == Triggers::Include)
        walk(triggers());
    if (filter.cameraShapes == CameraShapes::Include)
        walk(UpToDate(m_cameraOnly));
}

ColliderSpace::Struck ColliderSpace::Cast(geometry::Sweep sweep, QueryFilter filter)
{
    Struck first;
    const geometry::Reach reach(sweep.capsule.bounds().Grown(k_tie), sweep.direction * sweep.length);
    ForEachCandidate(reach, filter, [&](const Proxy& proxy, const geometry::Convex& piece) {
        const std::optional<geometry::Impact> impact = FirstImpact(sweep, piece);
        // At equal distance, id 3 replaces id 7 but id 9 does not. The bare comparison of ids
        // relies on FirstImpact staying within sweep.length, which is cut to the best distance so
        // far.
        if (impact &&
            (!first.proxy || impact->distance < first.impact.distance - k_tie || proxy.id < first.proxy->id)) {
            first = {&proxy, *impact};
            sweep.length = impact->distance;
        }
    });
    return first;
}

std::span<const Proxy* const> ColliderSpace::Overlap(const geometry::Convex& shape, QueryFilter filter)
{
    m_overlapping.clear();
    ForEachCandidate(BoundsOf(shape), filter, [&](const Proxy& proxy, const geometry::Convex& piece) {
        // The triangles of a mesh come one after another, and one of them is enough.
        if ((m_overlapping.empty() || m_overlapping.back() != &proxy) && geometry::Overlap(shape, piece))
            m_overlapping.push_back(&proxy);
    });
    // Candidates come in whatever order the trees hold them, so only sorting makes the result
    // repeatable.
    if (m_overlapping.size() > 1)
        std::ranges::sort(m_overlapping, {}, &Proxy::id);
    return m_overlapping;
}

} // namespace engine
