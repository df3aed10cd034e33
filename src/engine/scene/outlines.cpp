/*
 * Breaks boxes, spheres and capsules down into line segments, with circles drawn as straight
 * pieces.
 */
#include "engine/scene/outlines.h"

namespace engine {

void Outlines::Box(Vec3 center, Vec3 size, Quat rotation, Color color)
{
    // A corner's three bits say on which side of each axis it lies; an edge joins two that differ in one.
    const auto corner = [&](int bits) {
        // Bits 5 (binary 101) give (1, 0, 1), and less 0.5 that is (0.5, -0.5, 0.5): the corner at
        // +x, -y, +z.
        return center + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f) * size);
    };
    // Only the end with the axis bit clear draws, so an edge comes once: 8 corners times 3 axes,
    // halved, is 12 lines.
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis))
                Line(corner(bits), corner(bits | axis), color);
}

void Outlines::Sphere(Vec3 center, float radius, Color color)
{
    Circle(center, k_right * radius, k_up * radius, color);
    Circle(center, k_up * radius, k_forward * radius, color);
    Circle(center, k_forward * radius, k_right * radius, color);
}

void Outlines::Capsule(Vec3 a, Vec3 b, float radius, Color color)
{
    Sphere(a, radius, color);
    Sphere(b, radius, color);
    const Vec3 u = AnyPerpendicular(b - a) * radius;
    // Perpendicular to the axis and to u, and as long as u, so the four sides lie a quarter turn
    // apart.
    const Vec3 v = Cross(Normalized(b - a), u);
    for (const Vec3& side : {u, v, -u, -v})
        Line(a + side, b + side, color);
}

void Outlines::Circle(Vec3 center, Vec3 u, Vec3 v, Color color)
{
    constexpr int k_segments = 24;
    const auto point = [&](int i) {
        const float angle = 2 * k_pi * i / k_segments;
        return center + u * std::cos(angle) + v * std::sin(angle);
    };
    // The last line ends at point 24, a full turn, and so closes the circle.
    for (int i = 0; i < k_segments; ++i)
        Line(point(i), point(i + 1), color);
}

} // namespace engine
