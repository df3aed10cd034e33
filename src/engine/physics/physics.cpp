/*
 * Turns the public physics queries into geometry in double precision and puts them to the physics
 * world's colliders. Casts of every form meet in one helper and buffered overlaps in another,
 * which also turn the proxies found into colliders. The penetration query bypasses the world and
 * compares just the two colliders it is given.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using geometry::Vec3d;

/// An endless cast goes this far.
constexpr double k_longestCast = 1e6;

Hit Cast(const geometry::Capsule& capsule, Vec3 direction, float distance, QueryFilter filter)
{
    const double length = glm::length(Vec3d(direction));
    // Negating the whole condition also rejects a NaN length or distance. Any infinite or NaN
    // coordinate or radius spoils the sum; the distance is left out of it because an endless cast
    // is allowed.
    if (!(length > 0 && distance >= 0) ||
        !std::isfinite(length + glm::dot(capsule.core.a, capsule.core.b) + capsule.radius))
        return {};

    // A direction of (0, 3, 4) becomes (0, 0.6, 0.8), so the distance counts world units and not
    // multiples of the direction given.
    const geometry::Sweep sweep{capsule, Vec3d(direction) / length, std::min<double>(distance, k_longestCast)};
    const auto [proxy, impact] = Service<PhysicsWorld>().colliders().Cast(sweep, filter);
    if (!proxy)
        return {};
    return {impact.point, impact.normal, static_cast<float>(impact.distance), proxy->collider};
}

int Overlap(const geometry::Convex& shape, std::span<Ref<Collider>> found, QueryFilter filter)
{
    const std::span<const Proxy* const> proxies = Service<PhysicsWorld>().colliders().Overlap(shape, filter);
    // Five matches and room for three give 3; an empty buffer gives 0.
    const size_t count = std::min(proxies.size(), found.size());
    for (size_t i = 0; i < count; ++i)
        found[i] = proxies[i]->collider;
    return static_cast<int>(count);
}

geometry::Capsule CapsuleBetween(Vec3 a, Vec3 b, float radius)
{
    // Without any radius only its first end would count, as a ray's origin.
    constexpr float k_thinnest = 2e-5f;
    // Zero and negative radii are both raised to the thinnest.
    return {{a, b}, std::max(radius, k_thinnest)};
}

} // namespace

Hit Physics::Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter)
{
    // The radius of exactly zero is what makes this a ray, so it must not go through
    // `CapsuleBetween`.
    return Cast(geometry::Capsule::Sphere(origin, 0), direction, distance, filter);
}

Hit Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, QueryFilter filter)
{
    // A capsule whose two ends coincide is a sphere.
    return CapsuleCast(origin, origin, radius, direction, distance, filter);
}

Hit Physics::CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance, QueryFilter filter)
{
    return Cast(CapsuleBetween(a, b, radius), direction, distance, filter);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter)
{
    return OverlapCapsule(center, center, radius, found, filter);
}

int Physics::OverlapCapsule(Vec3 a, Vec3 b, float radius, std::span<Ref<Collider>> found, QueryFilter filter)
{
    return Overlap(CapsuleBetween(a, b, radius), found, filter);
}

int Physics::OverlapBox(Vec3 center, Vec3 extents, Quat rotation, std::span<Ref<Collider>> found, QueryFilter filter)
{
    // The unit scale leaves the axes as pure rotation, with the size carried by the extents alone,
    // where a negative one counts as its magnitude.
    return Overlap(geometry::Box{center, Placement(center, rotation, k_one).axes, glm::abs(extents)}, found, filter);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter)
{
    std::vector<Ref<Collider>> found;
    for (const Proxy* proxy :
         Service<PhysicsWorld>().colliders().Overlap(CapsuleBetween(center, center, radius), filter))
        found.emplace_back(proxy->collider);
    return found;
}

std::optional<Penetration> Physics::ComputePenetration(const Collider& a, Vec3 positionA, Quat rotationA,
                                                       const Collider& b, Vec3 positionB, Quat rotationB)
{
    // The poses come from the arguments but the scales from the live transforms, and neither
    // object is moved.
    const auto [direction, depth] =
        geometry::SeparateSolids(a.ShapeAt({positionA, rotationA, a.transform().lossyScale()}),
                                 b.ShapeAt({positionB, rotationB, b.transform().lossyScale()}));
    // Shapes that merely touch, and any pair of meshes, have no depth and end as nothing.
    if (depth > 0)
        return Penetration{direction, static_cast<float>(depth)};
    return std::nullopt;
}

} // namespace engine
