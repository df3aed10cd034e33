#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// `a * b` turns by b, then by a; `q * v` turns a vector.
using Quat = glm::quat;

inline constexpr Quat k_noRotation{1, 0, 0, 0};

inline Quat Inverse(Quat rotation)
{
    return glm::conjugate(rotation);
}

/// A positive turn about x takes up to forward; about y, forward to right. A zero axis gives no turn.
Quat AngleAxis(float degrees, Vec3 axis);

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The angles of FromEuler, each in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The least turn that takes one direction onto another: a half turn between opposites, none if either is zero.
Quat ShortestArc(Vec3 from, Vec3 to);

/// Takes forward onto `forward`, and up as near to `upHint` as that allows. A zero `forward` gives no turn.
Quat LookRotation(Vec3 forward, Vec3 upHint = k_up);

/// The size of the turn between two rotations, in degrees.
float Angle(Quat a, Quat b);

Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Blends the shorter way round, `t` clamped to [0, 1]: Slerp at a steady rate, Nlerp along the chord.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);

} // namespace engine
