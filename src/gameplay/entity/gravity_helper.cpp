/*
 * Works out which way is up at a point, for the shapes of a GravityField and for plain colliders.
 * Most functions find the nearest point on the shape or on its core and normalise the offset from
 * there to the given point. The field later negates the result to get gravity, or keeps it if
 * inverted. No state is held between calls.
 */
#include "gameplay/entity/gravity_helper.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/spline_container.h"
#include "gameplay/core/bounds_helper.h"

namespace VORDANE::Trellwick {

Vec3 GravityHelper::GetUpDirectionFromBox(const GravityField& field, Vec3 point)
{
    // Beside a face this is the face's normal, and past an edge it turns gradually. For an
    // unrotated box of size 2 at the origin, (3, 0, 0) gives (1, 0, 0) and (2, 2, 0) gives about
    // (0.71, 0.71, 0).
    return Normalized(point - BoundsHelper::NearestPointOnBox(field.center(), field.size(), field.rotation(), point));
}

Vec3 GravityHelper::GetUpDirectionFromSphere(const GravityField& field, Vec3 point)
{
    return Normalized(point - field.center());
}

Vec3 GravityHelper::GetUpDirectionFromCapsule(const GravityField& field, Vec3 point)
{
    // The core runs between the centres of the two end spheres: a height of 2 and a radius of 0.5
    // put them 0.5 above and below the centre.
    return Normalized(point - BoundsHelper::NearestPointOnFiniteLine(field.topSphere(), field.bottomSphere(), point));
}

Vec3 GravityHelper::GetUpDirectionFromCylinder(const GravityField& field, Vec3 point)
{
    // The distance from the top, measured down the axis. With the top at y = 1 and the bottom at y
    // = -1, a point at y = 3 gives -2 and uses the top disc, y = -2 gives 3 and uses the bottom
    // disc, and y = 0 gives 1 and points away from the axis.
    const float belowTop = Dot(Normalized(field.bottom() - field.top()), point - field.top());
    if (belowTop <= 0)
        return Normalized(point - BoundsHelper::NearestPointOnDisc(field.top(), field.up(), field.radius(), point));
    if (belowTop >= field.height())
        return Normalized(point - BoundsHelper::NearestPointOnDisc(field.bottom(), -field.up(), field.radius(), point));
    return Normalized(point - BoundsHelper::NearestPointOnFiniteLine(field.top(), field.bottom(), point));
}

Vec3 GravityHelper::GetUpDirectionFromSpline(const SplineContainer& container, Vec3 point)
{
    constexpr int k_resolution = 128;
    constexpr int k_iterations = 16;
    const Transform& space = container.transform();
    // The search runs in the container's local space, so the point is converted on the way in and
    // the result on the way out, before the two are subtracted in world space.
    const Vec3 nearest =
        container.NearestPoint(space.InverseTransformPoint(point), k_resolution, k_iterations).position;
    return Normalized(point - space.TransformPoint(nearest));
}

Vec3 GravityHelper::GetUpDirectionFromHalfPipe(const GravityField& field, Vec3 point, bool inwards)
{
    // The inner form curves round an axis one radius ahead of the centre line and one above it.
    if (inwards)
        point -= (field.forward() + field.up()) * field.halfPipeRadius();

    // Shifting the point back has the same effect as shifting the line forward, so one search
    // serves both forms.
    const Vec3 nearest = BoundsHelper::NearestPointOnFiniteLine(field.halfPipeRight(), field.halfPipeLeft(), point);
    const Vec3 direction = Normalized(inwards ? nearest - point : point - nearest);
    // Held to the quarter turn: 120 degrees becomes 90 and -20 becomes 0. Turning the field's up
    // about its right also drops any lean along the pipe, which a point past either end would
    // cause.
    const float angle = Clamp(SignedAngle(field.up(), direction, field.right()), 0.0f, 90.0f);
    return Normalized(AngleAxis(angle, field.right()) * field.up());
}

Vec3 GravityHelper::GetUpDirectionFromDisc(const GravityField& field, Vec3 point)
{
    // Leaves room for a round rim. A radius of 5 and a height of 2 give a flat part of 4, beyond
    // which up tilts outwards.
    const float flatRadius = field.radius() - field.height() / 2;
    return Normalized(point - BoundsHelper::NearestPointOnDisc(field.center(), field.up(), flatRadius, point));
}

bool GravityHelper::IsPointInsideField(const Collider* collider, Vec3 point)
{
    // A cast of a null pointer gives null, so a null collider passes every test here and counts as
    // outside.
    if (dynamic_cast<const BoxCollider*>(collider))
        return BoundsHelper::IsPointBellowTop(*collider, point);
    if (dynamic_cast<const SphereCollider*>(collider))
        return BoundsHelper::IsPointInExtentsRadius(*collider, point);
    if (dynamic_cast<const CapsuleCollider*>(collider))
        return BoundsHelper::IsPointInsideCapsule(*collider, point);
    return false;
}

Vec3 GravityHelper::GetUpDirection(const Collider* collider, Vec3 point)
{
    // A box has one up for all points here, unlike the box shape of a field. Null or another kind
    // of collider gets the world's up.
    if (dynamic_cast<const BoxCollider*>(collider))
        return collider->transform().up();
    if (dynamic_cast<const SphereCollider*>(collider))
        return Normalized(point - collider->transform().position());
    if (dynamic_cast<const CapsuleCollider*>(collider))
        return GetUpFromCapsule(*collider, point);
    return k_up;
}

Vec3 GravityHelper::GetUpFromCapsule(const Collider& collider, Vec3 point)
{
    return Normalized(point - BoundsHelper::GetClosestPointFromCapsule(collider, point));
}

} // namespace VORDANE::Trellwick
