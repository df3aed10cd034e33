/*
 * Answers bounds, overlap, closest-point and separation questions for solids that are either one
 * convex shape or a placed mesh, by handing them to routines for single convex pieces. A mesh is
 * first narrowed to the triangles that the other shape's bounds may touch. Separation always
 * pushes the convex shape, so a mesh given first has its answer turned round.
 */
#include "engine/physics/geometry/solid.h"

#include "engine/physics/geometry/nearest.h"

namespace engine::geometry {
namespace {

void Move(Convex& convex, const Vec3d& offset)
{
    if (auto* capsule = std::get_if<Capsule>(&convex))
        capsule->core = capsule->core.Moved(offset);
    else
        std::get<Box>(convex).center += offset;
}

/// Leaves the deepest triangle first. That also clears its flat neighbours, whose shared edges would push sideways.
Separation SeparateFromMesh(Convex shape, const PlacedMesh& mesh)
{
    constexpr int k_maxPushes = 8;
    constexpr double k_clear = 1e-7;

    Vec3d total(0);
    for (int push = 0; push < k_maxPushes; ++push) {
        Separation deepest;
        // The bounds are taken afresh for every push, since the last one may have carried the
        // shape against other triangles.
        mesh.ForEachTriangle(BoundsOf(shape), [&](const Triangle& triangle, size_t) {
            // Starting from a depth of zero, the strict comparison ignores triangles that are
            // already apart.
            if (const Separation each = SeparateFromFront(shape, triangle); each.depth > deepest.depth)
                deepest = each;
        });
        if (deepest.depth < k_clear)
            break;
        Move(shape, deepest.direction * deepest.depth);
        total += deepest.direction * deepest.depth;
    }
    // Pushes of 0.3 up and 0.4 sideways add up to one move of depth 0.5. With no push the total
    // stays zero and must not be divided by.
    const double depth = glm::length(total);
    return depth > 0 ? Separation{total / depth, depth} : Separation{};
}

} // namespace

Aabb BoundsOfSolid(const Solid& solid)
{
    const auto* convex = std::get_if<Convex>(&solid);
    return convex ? BoundsOf(*convex) : std::get<PlacedMesh>(solid).bounds();
}

bool SolidsOverlap(const Solid& a, const Solid& b)
{
    // The walk has no early exit, so the flag merely skips the remaining tests once one pair
    // overlaps.
    bool found = false;
    ForEachPiece(a, BoundsOfSolid(b), [&](const Convex& ofA, size_t) {
        if (!found)
            ForEachPiece(b, BoundsOf(ofA), [&](const Convex& ofB, size_t) { found = found || Overlap(ofA, ofB); });
    });
    return found;
}

Vec3d ClosestPointOfSolid(const Solid& solid, const Vec3d& point)
{
    // Look in a cube that doubles until it holds something no farther than its own walls, or the whole solid.
    const Aabb bounds = BoundsOfSolid(solid);
    Vec3d best = bounds.center();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (double range = 1; std::isfinite(range); range *= 2) {
        const Aabb cube = Aabb::Around(point, Vec3d(range));
        ForEachPiece(solid, cube, [&](const Convex& piece, size_t) {
            const Vec3d closest = ClosestPoint(piece, point);
            if (const double distance = glm::distance(closest, point); distance < bestDistance) {
                best = closest;
                bestDistance = distance;
            }
        });
        // A piece at distance 3 that reaches into the cube of range 2 does not end the search,
        // because one at 2.5 might lie wholly outside. The cube of range 4 settles it.
        if (bestDistance <= range || cube.Contains(bounds))
            break;
    }
    return best;
}

Separation SeparateSolids(const Solid& a, const Solid& b)
{
    const auto *convexA = std::get_if<Convex>(&a), *convexB = std::get_if<Convex>(&b);
    if (convexA)
        return convexB ? Separate(*convexA, *convexB) : SeparateFromMesh(*convexA, std::get<PlacedMesh>(b));
    if (!convexB)
        return {};
    const Separation reversed = SeparateFromMesh(*convexB, std::get<PlacedMesh>(a));
    return {-reversed.direction, reversed.depth};
}

} // namespace engine::geometry
