#pragma once

#include "engine/physics/broad_phase/proxy_index.h"

#include <array>
#include <span>

namespace engine {

/// The convex pieces round the last small query. A character asks about ten questions a frame, all within a step of
/// where it stands, and this lets them share one walk of the trees.
class Neighbourhood {
public:
    struct Piece {
        geometry::Aabb bounds;
        const Proxy* proxy;
        const geometry::Convex* shape;
    };

    /// Makes `pieces()` hold everything in `bounds`, unless that is too large or too crowded to be worth it.
    bool Cover(const geometry::Aabb& bounds, const ProxyIndex& index)
    {
        return (m_region.Contains(bounds) || Gather(bounds, index)) && m_count <= k_capacity;
    }

    std::span<const Piece> pieces() const { return {m_pieces.data(), m_count}; }

    /// Call when anything in the index has changed.
    void Forget() { m_region = {}; }

private:
    static constexpr size_t k_capacity = 192;

    bool Gather(const geometry::Aabb& bounds, const ProxyIndex& index);

    geometry::Aabb m_region;
    size_t m_count = 0; ///< Above the capacity when the region is too crowded.
    std::array<Piece, k_capacity> m_pieces;
    std::array<geometry::Convex, k_capacity> m_triangles; ///< Those of meshes, carried into world space.
};

} // namespace engine
