/*
 * Uploads a shape or mesh when it is first asked for, and hands out the stored copy afterwards.
 * Fit squeezes triangle meshes into the unit cube on the way.
 */
#include "host/drawing/mesh_cache.h"

namespace host {

using namespace engine;

namespace {

MeshCache::Fitted Fit(const TriangleMesh& triangles)
{
    Vec3 min = triangles.positions.empty() ? k_zero : triangles.positions.front(), max = min;
    for (const Vec3& position : triangles.positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Otherwise the division below would be by zero: a mesh flat at y = 0 gets a height of 0.002.
    const Bounds bounds = Bounds::FromCorners(min - 0.001f, max + 0.001f); // A flat mesh needs some thickness.

    UnitShape unit{.indices = triangles.indices};
    // Positions shrink by the box's size, so normals grow by it, as the inverse transpose demands.
    // Each position needs a normal.
    for (std::size_t i = 0; i < triangles.positions.size(); ++i)
        unit.vertices.push_back(
            {(triangles.positions[i] - bounds.center) / bounds.size(), k_zero, triangles.normals[i] * bounds.size()});
    return {bounds, GpuMesh(unit)};
}

} // namespace

const GpuMesh& MeshCache::Get(ShapeForm form, ShapeDetail detail)
{
    auto found = m_shapes.find({form, detail});
    if (found == m_shapes.end())
        found = m_shapes.emplace(std::pair(form, detail), MakeUnitShape(form, detail)).first;
    return found->second;
}

const MeshCache::Fitted& MeshCache::Get(const std::shared_ptr<const TriangleMesh>& triangles)
{
    auto found = m_meshes.find(triangles);
    if (found == m_meshes.end())
        found = m_meshes.emplace(triangles, Fit(*triangles)).first;
    return found->second;
}

void MeshCache::Prune()
{
    // A count of 1 is the map's own key, which also keeps the address from being reused while the
    // entry lives.
    std::erase_if(m_meshes, [](const auto& entry) { return entry.first.use_count() == 1; });
}

} // namespace host
