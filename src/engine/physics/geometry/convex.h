#pragma once

#include "engine/physics/geometry/aabb.h"

#include <variant>

namespace engine::geometry {

struct Segment {
    Vec3d a;
    Vec3d b;

    Vec3d center() const { return (a + b) * 0.5; }
    Segment Moved(const Vec3d& offset) const { return {a + offset, b + offset}; }
};

/// Every point within `radius` of a segment. A sphere is a capsule whose segment has no length.
struct Capsule {
    Segment core;
    double radius = 0;

    static Capsule Sphere(const Vec3d& center, double radius) { return {{center, center}, radius}; }

    Aabb bounds() const { return Aabb::Between(core.a, core.b).Grown(radius); }
};

struct Box {
    Vec3d center;
    Mat3d axes{1.0}; ///< Unit columns at right angles.
    Vec3d extents;   ///< Half the size along each axis.

    Aabb bounds() const { return Aabb{-extents, extents}.Transformed(axes, center); }
    Vec3d ToLocal(const Vec3d& point) const { return (point - center) * axes; }
};

struct Triangle {
    Vec3d a;
    Vec3d b;
    Vec3d c;
    Vec3d normal; ///< Unit, along (b - a) x (c - a); it points out of the front.

    Aabb bounds() const { return {glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)}; }
    double HeightOf(const Vec3d& point) const { return glm::dot(point - a, normal); }

    /// Whether `point` lies straight above or below the triangle. Borders count, so a mesh has no cracks.
    bool Covers(const Vec3d& point) const
    {
        const auto inside = [&](const Vec3d& from, const Vec3d& to) {
            return glm::dot(glm::cross(to - from, point - from), normal) >= -1e-11;
        };
        return inside(a, b) && inside(b, c) && inside(c, a);
    }
};

using Convex = std::variant<Capsule, Box, Triangle>;

inline Aabb BoundsOf(const Convex& convex)
{
    return std::visit([](const auto& shape) { return shape.bounds(); }, convex);
}

} // namespace engine::geometry
