/*
 * Sweeps a ring of vertices along a line of points and joins each ring to the one before with two
 * triangles per side. Tangents come from the neighbouring points, and bearings pass from ring to
 * ring. The caps of an open tube are rings too, shrunk to a point.
 */
#include "engine/math/tube.h"

#include "engine/math/rotation.h"

namespace engine {

TriangleMesh TubeTriangles(std::span<const Vec3> points, bool closed, float radius, int sides)
{
    TriangleMesh mesh;
    const int count = static_cast<int>(points.size());
    if (count < 2)
        return mesh;

    const auto pointAt = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    const auto tangentAt = [&](int i) { return Normalized(pointAt(i + 1) - pointAt(i - 1)); };

    // Each ring takes its bearing from the one before, so that the tube never pinches.
    const int rings = closed ? count + 1 : count;
    std::vector<Vec3> bearings{AnyPerpendicular(tangentAt(0))};
    for (int i = 1; i < rings; ++i)
        bearings.push_back(ShortestArc(tangentAt(i - 1), tangentAt(i)) * bearings.back());
    // Carried once round a loop, a bearing may come back turned. Spreading that turn over the
    // rings, `i / count` of it at ring i, brings the last ring onto the first.
    const float twist = closed ? SignedAngle(bearings.back(), bearings.front(), tangentAt(0)) : 0;

    const auto addRing = [&](int i, float ringRadius, float facing) {
        const auto first = static_cast<int>(mesh.positions.size());
        for (int side = 0; side < sides; ++side) {
            const Vec3 outwards = AngleAxis(360.0f * side / sides + twist * i / count, tangentAt(i)) * bearings[i];
            mesh.positions.push_back(pointAt(i) + outwards * ringRadius);
            mesh.normals.push_back(facing == 0 ? outwards : tangentAt(i) * facing);
            if (first == 0)
                continue;
            // Subtracting `sides` reaches the same side of the previous ring, so the first ring
            // adds no triangles.
            const std::uint32_t a = first + side, b = first + (side + 1) % sides;
            mesh.indices.insert(mesh.indices.end(), {a - sides, b - sides, b, a - sides, b, a});
        }
    };
    if (!closed)
        addRing(0, 0, -1);
    for (int i = 0; i < rings; ++i)
        addRing(i, radius, 0);
    if (!closed)
        addRing(count - 1, 0, 1);
    return mesh;
}

} // namespace engine
