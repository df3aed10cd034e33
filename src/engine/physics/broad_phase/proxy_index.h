#pragma once

#include "engine/physics/broad_phase/proxy.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace engine {

/// Finds proxies by place. Those that stay put are packed into a tree that is quick to search; one that moves, or
/// that arrives on its own, lives in a tree that is quick to change. Nobody has to say in advance which is which.
class ProxyIndex {
public:
    /// Adds a proxy, or follows its new bounds. Call Commit before the next Walk or Remove of it.
    void Place(Proxy& proxy);
    void Commit();
    void Remove(Proxy& proxy);

    /// Calls `visit(proxy)` for every proxy whose bounds `reach` may touch.
    template <class Visit>
    void Walk(const geometry::Reach& reach, Visit&& visit) const
    {
        m_packedTree.Walk(reach, [&](size_t slot) {
            if (const Proxy* proxy = m_packed[slot])
                visit(*proxy);
        });
        if (m_looseTree.m_root)
            WalkLoose(*m_looseTree.m_root, reach, visit);
    }

private:
    template <class Visit>
    static void WalkLoose(const btDbvtNode& node, const geometry::Reach& reach, Visit& visit)
    {
        const geometry::Aabb bounds = BoundsOf(node);
        if (!bounds.Overlaps(reach.bounds()) || !reach.Passes(bounds))
            return;
        if (node.isinternal()) {
            WalkLoose(*node.childs[0], reach, visit);
            WalkLoose(*node.childs[1], reach, visit);
        } else if (const auto& proxy = *static_cast<const Proxy*>(node.data); proxy.bounds.Overlaps(reach.bounds())) {
            visit(proxy);
        }
    }

    static geometry::Aabb BoundsOf(const btDbvtNode& node)
    {
        const btVector3 &min = node.volume.Mins(), &max = node.volume.Maxs();
        return {{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}};
    }

    void Loosen(Proxy& proxy);
    void TakeOutOfTrees(Proxy& proxy);
    void Pack();

    std::vector<Proxy*> m_members;
    std::vector<Proxy*> m_arrivals; ///< Members that are in neither tree yet.

    geometry::PackedTree m_packedTree;
    std::vector<Proxy*> m_packed; ///< By the tree's item index; null once gone.
    btDbvt m_looseTree;
    size_t m_arrivalsSincePacking = 0;
};

} // namespace engine
