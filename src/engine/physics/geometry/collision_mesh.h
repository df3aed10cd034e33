#pragma once

#include "engine/physics/geometry/convex.h"
#include "engine/physics/geometry/packed_tree.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine::geometry {

/// Triangles in their own space, with a tree over them. One mesh serves any number of placements.
class CollisionMesh {
public:
    using Corners = std::array<glm::vec3, 3>;

    /// `indices` names three of `vertices` for each triangle, clockwise as seen from its front.
    CollisionMesh(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices);

    std::span<const Corners> triangles() const { return m_triangles; }
    const Aabb& bounds() const { return m_bounds; }
    const PackedTree& tree() const { return m_tree; }

private:
    std::vector<Corners> m_triangles;
    Aabb m_bounds;
    PackedTree m_tree;
};

/// A mesh scaled, turned and moved into the world. Only the triangles that a query reaches are ever carried there.
class PlacedMesh {
public:
    /// `mesh` must outlive the placement.
    PlacedMesh(const CollisionMesh& mesh, const Vec3d& origin, const Mat3d& rotation, const Vec3d& scale);

    Aabb bounds() const { return m_mesh->bounds().Transformed(m_basis, m_origin); }

    /// Calls `visit(triangle, index)` for the triangles that `reach` may touch, in world space.
    template <class Visit>
    void ForEachTriangle(const Reach& reach, Visit&& visit) const
    {
        m_mesh->tree().Walk(reach.Transformed(m_inverse, -(m_inverse * m_origin)), [&](size_t index) {
            const Triangle triangle = TriangleAt(index);
            if (triangle.normal != Vec3d(0))
                visit(triangle, index);
        });
    }

private:
    /// One without area has a zero normal.
    Triangle TriangleAt(size_t index) const;

    const CollisionMesh* m_mesh;
    Vec3d m_origin;
    Mat3d m_basis;
    Mat3d m_inverse;
    bool m_mirrored;
};

} // namespace engine::geometry
