#pragma once

#include "engine/math/scalar.h"

#include <glm/glm.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 k_zero{0, 0, 0};
inline constexpr Vec3 k_one{1, 1, 1};
inline constexpr Vec3 k_right{1, 0, 0};
inline constexpr Vec3 k_left{-1, 0, 0};
inline constexpr Vec3 k_up{0, 1, 0};
inline constexpr Vec3 k_down{0, -1, 0};
inline constexpr Vec3 k_forward{0, 0, 1};
inline constexpr Vec3 k_back{0, 0, -1};

/// A vector no longer than this has no direction.
inline constexpr float k_minLength = 1e-5f;

template <glm::length_t N>
using Vec = glm::vec<N, float>;

template <glm::length_t N>
float Dot(const Vec<N>& a, const Vec<N>& b)
{
    return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}

template <glm::length_t N>
float LengthSquared(const Vec<N>& v)
{
    return Dot(v, v);
}

/// Use this, not `v.length()`, which is the number of components.
template <glm::length_t N>
float Length(const Vec<N>& v)
{
    return std::sqrt(LengthSquared(v));
}

template <glm::length_t N>
float Distance(const Vec<N>& a, const Vec<N>& b)
{
    return Length(a - b);
}

template <glm::length_t N>
bool IsNearlyZero(const Vec<N>& v)
{
    return LengthSquared(v) < k_minLength * k_minLength;
}

template <glm::length_t N>
bool IsFinite(const Vec<N>& v)
{
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// The unit vector along `v`, or zero when `v` has no direction.
template <glm::length_t N>
Vec<N> Normalized(const Vec<N>& v)
{
    const float length = Length(v);
    return length > k_minLength ? v / length : Vec<N>(0);
}

template <glm::length_t N>
Vec<N> ClampLength(const Vec<N>& v, float maxLength)
{
    return LengthSquared(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}

template <glm::length_t N>
Vec<N> MoveTowards(const Vec<N>& current, const Vec<N>& target, float maxDelta)
{
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxDelta ? target : current + (target - current) / distance * maxDelta;
}

/// `v` without its part along `normal`, which may have any length.
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal)
{
    const float lengthSquared = LengthSquared(normal);
    return lengthSquared > 0 ? v - normal * (Dot(v, normal) / lengthSquared) : v;
}

/// In [0, 180]; 0 when either vector is zero.
inline float Angle(Vec3 a, Vec3 b)
{
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * k_radiansToDegrees;
}

/// The angle between the two, negative when the turn from one to the other runs against `axis`.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

/// Some unit vector at a right angle to `direction`.
inline Vec3 AnyPerpendicular(Vec3 direction)
{
    return Normalized(
        Cross(direction, std::abs(direction.y) < std::abs(direction.z) + std::abs(direction.x) ? k_up : k_forward));
}

} // namespace engine
