#pragma once

#include "engine/physics/broad_phase/neighbourhood.h"
#include "engine/physics/geometry/sweep.h"
#include "engine/physics/physics.h"

namespace engine {

/// All enabled colliders, by place. A change is only noted when it happens, and worked in when somebody next looks.
/// Solids and triggers are kept apart, so a crowd of moving triggers costs queries for solids nothing at all. Colliders
/// for the camera alone are kept apart too, where only the queries that ask for their layer look.
class ColliderSpace {
public:
    struct Struck {
        const Proxy* proxy = nullptr;
        geometry::Impact impact;
    };

    /// Also how a proxy comes in.
    void MarkStale(Proxy& proxy);
    void Remove(Proxy& proxy);

    const ProxyIndex& solids() { return UpToDate(m_solids); }
    const ProxyIndex& triggers() { return UpToDate(m_triggers); }

    Struck Cast(geometry::Sweep sweep, QueryFilter filter);

    /// In order of id, and good until the next call.
    std::span<const Proxy* const> Overlap(const geometry::Convex& shape, QueryFilter filter);

private:
    struct Group {
        struct Change {
            Ref<Collider> owner;
            Proxy* proxy;
        };

        ProxyIndex index;
        std::vector<Change> changes;
    };

    Group& GroupOf(const Proxy& proxy)
    {
        return proxy.cameraOnly ? m_cameraOnly : proxy.trigger ? m_triggers : m_solids;
    }

    const ProxyIndex& UpToDate(Group& group)
    {
        if (!group.changes.empty())
            WorkInChanges(group);
        return group.index;
    }

    void WorkInChanges(Group& group);

    template <class Visit>
    void ForEachCandidate(const geometry::Reach& reach, QueryFilter filter, Visit&& visit);

    Group m_solids;
    Group m_triggers;
    Group m_cameraOnly;
    Neighbourhood m_neighbourhood; ///< Of solids.
    std::vector<const Proxy*> m_overlapping;
};

} // namespace engine
