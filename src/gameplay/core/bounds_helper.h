#pragma once

#include "engine/physics/collider.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Where a point lies in relation to a collider or a simple shape. Points are in world space.
struct BoundsHelper {
    /// Its box with its object unrotated. Measured on first use and kept while the collider lives.
    static Bounds GetLocalBounds(const Collider& collider);

    // These three compare only heights along the collider's own up, and a point on the face counts.

    /// The point is above the collider's top.
    static bool IsBellowPoint(const Collider& collider, Vec3 point);
    /// The point is below the collider's bottom.
    static bool IsAbovePoint(const Collider& collider, Vec3 point);
    static bool IsPointBellowTop(const Collider& collider, Vec3 point);

    /// Takes the collider for a sphere.
    static bool IsPointInExtentsRadius(const Collider& collider, Vec3 point);
    /// Takes the collider for a capsule along its object's up.
    static bool IsPointInsideCapsule(const Collider& collider, Vec3 point);
    /// The nearest point of that capsule's axis.
    static Vec3 GetClosestPointFromCapsule(const Collider& collider, Vec3 point);

    static Vec3 NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point);
    /// A point inside the box is its own nearest.
    static Vec3 NearestPointOnBox(Vec3 center, Vec3 size, Quat rotation, Vec3 point);
    static Vec3 NearestPointOnDisc(Vec3 center, Vec3 normal, float radius, Vec3 point);
};

} // namespace VORDANE::Trellwick
