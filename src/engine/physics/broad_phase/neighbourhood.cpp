#include "engine/physics/broad_phase/neighbourhood.h"

namespace engine {
namespace {

/// How far the region reaches past the first query: enough for all of a character's frame.
constexpr double k_margin = 1;

/// Half the size of the largest query that starts a region. A larger one is seldom followed by another like it.
constexpr double k_largestExtent = 2.5;

} // namespace

bool Neighbourhood::Gather(const geometry::Aabb& bounds, const ProxyIndex& index)
{
    if (glm::any(glm::greaterThan(bounds.extents(), geometry::Vec3d(k_largestExtent))))
        return false;

    m_region = bounds.Grown(k_margin);
    m_count = 0;
    const geometry::Reach reach(m_region);
    index.Walk(reach, [&](const Proxy& proxy) {
        if (const auto* convex = std::get_if<geometry::Convex>(&proxy.solid)) {
            if (const size_t slot = m_count++; slot < k_capacity)
                m_pieces[slot] = {proxy.bounds, &proxy, convex};
            return;
        }
        std::get<geometry::PlacedMesh>(proxy.solid).ForEachTriangle(reach, [&](const geometry::Triangle& each, size_t) {
            if (const size_t slot = m_count++; slot < k_capacity)
                m_pieces[slot] = {each.bounds(), &proxy, &(m_triangles[slot] = each)};
        });
    });
    return true;
}

} // namespace engine
