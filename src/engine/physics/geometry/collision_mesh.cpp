/*
 * Keeps a mesh's triangles once, in their own space, under a tree of their bounds. A placement
 * holds the way into the world and its inverse, and places single triangles on demand.
 */
#include "engine/physics/geometry/collision_mesh.h"

#include <utility>

namespace engine::geometry {

CollisionMesh::CollisionMesh(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices)
{
    std::vector<Aabb> bounds;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Corners corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        m_triangles.push_back(corners);
        // Pushed in step with the triangles, so an index from the tree is also the triangle's
        // index.
        bounds.push_back(Triangle{corners[0], corners[1], corners[2], {}}.bounds());
        m_bounds = m_bounds.Joined(bounds.back());
    }
    // Bounds that nothing has joined are infinite, and their centre is not a number. An empty mesh
    // gets a single point instead.
    if (m_triangles.empty())
        m_bounds = Aabb::Around({}, {});
    m_tree = PackedTree(bounds);
}

PlacedMesh::PlacedMesh(const CollisionMesh& mesh, const Vec3d& origin, const Mat3d& rotation, const Vec3d& scale)
    : m_mesh(&mesh), m_origin(origin)
{
    // A mesh squashed flat keeps a trace of thickness, or there would be no way back into its own space.
    constexpr double k_leastScale = 1e-6;
    for (int axis = 0; axis < 3; ++axis)
        m_basis[axis] = rotation[axis] * (std::abs(scale[axis]) < k_leastScale ? k_leastScale : scale[axis]);
    m_inverse = glm::inverse(m_basis);
    m_mirrored = glm::determinant(m_basis) < 0;
}

Triangle PlacedMesh::TriangleAt(size_t index) const
{
    const CollisionMesh::Corners& corners = m_mesh->triangles()[index];
    const auto place = [&](const glm::vec3& corner) { return m_basis * Vec3d(corner) + m_origin; };
    Triangle triangle{place(corners[0]), place(corners[1]), place(corners[2]), {}};
    // A scale of (-1, 1, 1) reverses the winding, and the normal would point out of the back.
    // Swapping two corners restores it; (-1, -1, 1) needs no swap.
    if (m_mirrored)
        std::swap(triangle.b, triangle.c);

    const Vec3d across = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    if (const double length = glm::length(across); length > 1e-9)
        triangle.normal = across / length;
    return triangle;
}

} // namespace engine::geometry
