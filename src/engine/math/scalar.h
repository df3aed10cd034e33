#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float k_pi = std::numbers::pi_v<float>;
inline constexpr float k_degreesToRadians = k_pi / 180;
inline constexpr float k_radiansToDegrees = 180 / k_pi;

/// Unlike std::clamp it bears bounds in the wrong order, which content may well give: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// Blends numbers, vectors or colours; `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from != to ? Clamp01((value - from) / (to - from)) : 0;
}

inline float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Wraps `value` into [0, length).
inline float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

/// The shortest signed turn from one angle to another, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

/// Follows `target` like a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
/// `rate` is the spring's speed, which the caller keeps between calls.
float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime);

/// SmoothDamp for degrees, the shorter way round.
inline float SmoothDampAngle(float current, float target, float& rate, float smoothTime, float deltaTime)
{
    return SmoothDamp(current, current + DeltaAngle(current, target), rate, smoothTime, deltaTime);
}

} // namespace engine
