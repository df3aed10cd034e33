#pragma once

#include "engine/physics/geometry/collision_mesh.h"
#include "engine/physics/geometry/overlap.h"

#include <variant>

namespace engine::geometry {

/// The whole shape of one collider, in world space. A mesh is a surface: it has no inside.
using Solid = std::variant<Convex, PlacedMesh>;

/// Calls `visit(convex, index)` for the parts of `solid` that `reach` may touch: itself, or some of its triangles.
template <class Visit>
void ForEachPiece(const Solid& solid, const Reach& reach, Visit&& visit)
{
    if (const auto* convex = std::get_if<Convex>(&solid))
        visit(*convex, size_t{0});
    else
        std::get<PlacedMesh>(solid).ForEachTriangle(
            reach, [&](const Triangle& triangle, size_t index) { visit(Convex(triangle), index); });
}

Aabb BoundsOfSolid(const Solid& solid);
bool SolidsOverlap(const Solid& a, const Solid& b);
Vec3d ClosestPointOfSolid(const Solid& solid, const Vec3d& point);

/// How to move `a` out of `b`. Two meshes have no depth in each other.
Separation SeparateSolids(const Solid& a, const Solid& b);

} // namespace engine::geometry
