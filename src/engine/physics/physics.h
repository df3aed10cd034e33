#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layer_mask.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class Triggers { Include, Ignore };
/// Whether a query sees the shapes marked camera-only, as only the camera's do.
enum class CameraShapes { Ignore, Include };

struct QueryFilter {
    LayerMask layers = LayerMask::Default();
    Triggers triggers = Triggers::Include;
    CameraShapes cameraShapes = CameraShapes::Ignore;
};

/// What a cast met first. All zero when it met nothing.
struct Hit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;

    explicit operator bool() const { return collider != nullptr; }
};

/// The shortest move that parts two colliders.
struct Penetration {
    Vec3 direction;
    float distance = 0;
};

/// Questions about the colliders as they are now.
///
/// A cast misses whatever its shape overlaps at the start (on a mesh, triangle by triangle) and the backs of
/// triangles. Its direction may have any length; a zero one hits nothing. A capsule is given by the centres of its two
/// end spheres.
///
/// An overlap lists colliders in the order in which they were enabled. Given a buffer, it keeps the first that fit and
/// returns how many those are.
struct Physics {
    static constexpr Vec3 k_gravity{0, -9.81f, 0};

    /// Colliders this close count as touching.
    static constexpr float k_contactOffset = 0.01f;

    static Hit Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});
    static Hit SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, QueryFilter filter = {});
    static Hit CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance, QueryFilter filter = {});

    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});
    static int OverlapCapsule(Vec3 a, Vec3 b, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});
    static int OverlapBox(Vec3 center, Vec3 extents, Quat rotation, std::span<Ref<Collider>> found,
                          QueryFilter filter = {});

    /// All of them, however many.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

    /// How to move `a` out of `b`, were their objects posed like that; nothing when they would not overlap.
    static std::optional<Penetration> ComputePenetration(const Collider& a, Vec3 positionA, Quat rotationA,
                                                         const Collider& b, Vec3 positionB, Quat rotationB);
};

} // namespace engine
