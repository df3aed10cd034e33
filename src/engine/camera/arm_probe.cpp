#include "engine/camera/arm_probe.h"

#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/spline/spline_collider.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Colliders of the subject or capsules met on one cast, at most, before it gives up and calls the arm blocked.
constexpr int k_mostCollidersPassed = 8;

/// The radius, in units, up to which a tube is a rail: the subject grinds along it, and a camera that was drawn in by
/// it would never be still. A wider one is scenery.
constexpr float k_thinTube = 0.75f;

bool IsScenery(const Collider& collider, const Transform* subject)
{
    if (subject && collider.transform().IsWithin(*subject))
        return false;
    if (const auto* rail = dynamic_cast<const SplineCollider*>(&collider)) {
        const Vec3 scale = collider.transform().lossyScale();
        return rail->radius() * std::max({scale.x, scale.y, scale.z}) > k_thinTube;
    }
    // A character's capsule moves with a body of its own, passes by and hides little; a trunk or a pole stands, and is
    // scenery like any other.
    return !dynamic_cast<const CapsuleCollider*>(&collider) || !collider.attachedBody();
}

} // namespace

float ArmProbe::FreeLength(Vec3 origin, Vec3 direction, float length) const
{
    // Stopped a little short of where the sphere meets a face, since there it would count as touching it. Below 0
    // where a face stands right behind `origin`: the camera then keeps its room on this side of `origin`.
    const float swept = FreeDistance(origin, direction, radius, length);
    const float clear = swept < length ? swept - 2 * Physics::k_contactOffset : length;
    return std::max(std::min(clear, ThinFreeLength(origin, direction, length)), -radius);
}

float ArmProbe::FeltLength(Vec3 origin, Vec3 direction, float length, float feelerRadius) const
{
    const float free = FreeLength(origin, direction, length);
    // The feeler's surface runs `feelerRadius - radius` ahead of the camera's; the camera keeps that much short of it.
    const float felt = FreeDistance(origin, direction, feelerRadius, length);
    return felt < length ? std::min(free, felt) : free;
}

Vec3 ArmProbe::Clear(Vec3 from, Vec3 to) const
{
    const float length = Distance(from, to);
    if (length < k_minLength)
        return to;
    // A radius further, so that the point is never left within a radius of what lies just beyond it.
    const Vec3 direction = (to - from) / length;
    return from + direction * Clamp(ThinFreeLength(from, direction, length + radius), 0.0f, length);
}

Vec3 ArmProbe::Headroom(Vec3 point, Vec3 up) const
{
    const float wanted = radius + 2 * Physics::k_contactOffset;
    const float room = FreeDistance(point, up, radius / 8, wanted) + radius / 8;
    return room < wanted ? point - up * (wanted - room) : point;
}

Vec3 ArmProbe::Settle(Vec3 point, Vec3 up) const
{
    if (!Overlaps(point))
        return point;
    for (const float side : {1.0f, -1.0f})
        if (const Vec3 stepped = point + up * (side * 2 * radius); !Overlaps(stepped))
            return stepped;
    return point;
}

bool ArmProbe::Overlaps(Vec3 point) const
{
    std::array<Ref<Collider>, 16> found;
    const int count = Physics::OverlapSphere(point, radius, found, filter());
    return std::ranges::any_of(std::span(found).first(count),
                               [&](const Ref<Collider>& collider) { return IsScenery(*collider, subject); });
}

bool ArmProbe::Sees(Vec3 from, Vec3 to, float width) const
{
    const float length = Distance(from, to);
    return length < k_minLength || FreeDistance(from, (to - from) / length, width, length) >= length;
}

float ArmProbe::ThinFreeLength(Vec3 origin, Vec3 direction, float length) const
{
    // An eighth of the radius, stopped short by the rest of it and a little, so that the near plane does not cut into
    // what it meets and a sphere cast from there does not start out touching it.
    const float thin = FreeDistance(origin, direction, radius / 8, length);
    return thin < length ? thin - radius * 7 / 8 - 2 * Physics::k_contactOffset : length;
}

float ArmProbe::FreeDistance(Vec3 origin, Vec3 direction, float castRadius, float length) const
{
    float travelled = 0;
    for (int passed = 0; passed < k_mostCollidersPassed && travelled < length; ++passed) {
        const Hit hit =
            Physics::SphereCast(origin + direction * travelled, castRadius, direction, length - travelled, filter());
        if (!hit)
            return length;
        if (IsScenery(*hit.collider, subject))
            return travelled + hit.distance;
        // Just inside it, from where the next cast no longer sees it.
        travelled += hit.distance + Physics::k_contactOffset;
    }
    return std::min(travelled, length);
}

} // namespace engine
