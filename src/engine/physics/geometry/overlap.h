#pragma once

#include "engine/physics/geometry/convex.h"

namespace engine::geometry {

/// The shortest move that parts one shape from another.
struct Separation {
    Vec3d direction;  ///< Unit.
    double depth = 0; ///< Zero or less when they are apart already.
};

/// Shapes that only touch do not overlap.
bool Overlap(const Convex& a, const Convex& b);

/// How to move `a` out of `b`.
Separation Separate(const Convex& a, const Convex& b);

/// How to move `shape` out of a mesh's triangle, which pushes only toward its front and only what is centred there.
Separation SeparateFromFront(const Convex& shape, const Triangle& triangle);

} // namespace engine::geometry
