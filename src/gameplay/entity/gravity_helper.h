#pragma once

#include "gameplay/entity/gravity_field.h"

namespace VORDANE::Trellwick {

/// Which way is up near each shape of gravity field, and in a volume of water. Every direction is a unit vector, or
/// zero where there is none.
struct GravityHelper {
    static Vec3 GetUpDirectionFromBox(const GravityField& field, Vec3 point);
    static Vec3 GetUpDirectionFromSphere(const GravityField& field, Vec3 point);
    static Vec3 GetUpDirectionFromCapsule(const GravityField& field, Vec3 point);
    static Vec3 GetUpDirectionFromCylinder(const GravityField& field, Vec3 point);
    static Vec3 GetUpDirectionFromSpline(const SplineContainer& container, Vec3 point);
    /// A quarter turn from the field's up to its forward, walked on the inside or on the outside.
    static Vec3 GetUpDirectionFromHalfPipe(const GravityField& field, Vec3 point, bool inwards);
    static Vec3 GetUpDirectionFromDisc(const GravityField& field, Vec3 point);

    /// Of a box only the top is tested. Anything but a box, a sphere or a capsule has no inside.
    static bool IsPointInsideField(const Collider* collider, Vec3 point);
    static Vec3 GetUpDirection(const Collider* collider, Vec3 point);
    static Vec3 GetUpFromCapsule(const Collider& collider, Vec3 point);
};

} // namespace VORDANE::Trellwick
