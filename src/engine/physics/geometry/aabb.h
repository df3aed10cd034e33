#pragma once

#include <glm/glm.hpp>

#include <limits>

/// Exact shapes and the questions asked of them. Everything here is in double precision and knows nothing of scenes.
namespace engine::geometry {

using Vec3d = glm::dvec3;
using Mat3d = glm::dmat3;

/// An axis-aligned box. The default one is empty: it overlaps nothing, and joining it changes nothing.
struct Aabb {
    Vec3d min{std::numeric_limits<double>::infinity()};
    Vec3d max{-std::numeric_limits<double>::infinity()};

    static Aabb Around(const Vec3d& center, const Vec3d& extents) { return {center - extents, center + extents}; }
    static Aabb Between(const Vec3d& a, const Vec3d& b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec3d center() const { return (min + max) * 0.5; }
    Vec3d extents() const { return (max - min) * 0.5; }

    Aabb Grown(double margin) const { return {min - margin, max + margin}; }
    Aabb Moved(const Vec3d& offset) const { return {min + offset, max + offset}; }
    Aabb Joined(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    Aabb Transformed(const Mat3d& basis, const Vec3d& origin) const
    {
        const Mat3d spread(glm::abs(basis[0]), glm::abs(basis[1]), glm::abs(basis[2]));
        return Around(basis * center() + origin, spread * extents());
    }

    bool Overlaps(const Aabb& other) const
    {
        return min.y <= other.max.y && max.y >= other.min.y && min.x <= other.max.x && max.x >= other.min.x &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    bool Contains(const Aabb& other) const
    {
        return min.x <= other.min.x && max.x >= other.max.x && min.z <= other.min.z && max.z >= other.max.z &&
               min.y <= other.min.y && max.y >= other.max.y;
    }
};

} // namespace engine::geometry
