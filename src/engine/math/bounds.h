#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half its size.

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    /// Boxes that only share a face count.
    bool Intersects(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
};

} // namespace engine
