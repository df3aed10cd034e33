/*
 * Builds, measures and blends unit quaternions, with x to the right, y up and z forward.
 * Degenerate directions end in a defined turn instead of a division by zero, and results are
 * normalized where rounding could build up.
 */
#include "engine/math/rotation.h"

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unitAxis = Normalized(axis);
    return unitAxis == k_zero ? k_noRotation : glm::angleAxis(degrees * k_degreesToRadians, unitAxis);
}

Quat FromEuler(Vec3 degrees)
{
    // In double precision, so that a box turned by right angles keeps a level top.
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    // The rightmost factor acts first, hence z, x, y.
    return Quat(glm::angleAxis(radians.y, glm::dvec3(k_up)) * glm::angleAxis(radians.x, glm::dvec3(k_right)) *
                glm::angleAxis(radians.z, glm::dvec3(k_forward)));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The columns are where the three axes end up. The horizontal length of forward is the cosine
    // of x, so x comes out within 90 degrees of level: (100, 0, 0) returns as (80, 180, 180), the
    // same turn.
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);

    glm::dvec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-5) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees(glm::degrees(radians));
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat ShortestArc(Vec3 from, Vec3 to)
{
    if (from == to || IsNearlyZero(from) || IsNearlyZero(to))
        return k_noRotation;

    // Nearly opposite directions cancel most of their digits, hence double precision.
    const glm::dvec3 a = glm::normalize(glm::dvec3(from));
    const glm::dvec3 b = glm::normalize(glm::dvec3(to));
    // The pair (1 + cos, sin * axis) points along the half-angle quaternion: for 90 degrees (1, 1)
    // normalizes to (0.71, 0.71). For opposites both parts vanish, so an axis has to be picked.
    const double w = 1 + glm::dot(a, b);
    if (w < 1e-12)
        return Quat(0, AnyPerpendicular(Vec3(a)));
    return Quat(glm::normalize(glm::dquat(w, glm::cross(a, b))));
}

Quat LookRotation(Vec3 forward, Vec3 upHint)
{
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(upHint, forward));
    // Zero when `upHint` is parallel to `forward` or either has no length.
    if (right == k_zero)
        return ShortestArc(k_forward, forward);
    return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

float Angle(Quat a, Quat b)
{
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; the absolute value picks the one of at most
    // 180 degrees.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * k_radiansToDegrees;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `maxDegrees` is negative. With 90 degrees to
    // go and 30 allowed, t is a third.
    return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Nlerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

} // namespace engine
