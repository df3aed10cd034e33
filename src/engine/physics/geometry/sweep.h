#pragma once

#include "engine/physics/geometry/convex.h"

#include <optional>

namespace engine::geometry {

/// A capsule moving in a straight line. With no radius it is a ray from the first end of its core.
struct Sweep {
    Capsule capsule;
    Vec3d direction; ///< Unit.
    double length = 0;
};

struct Impact {
    Vec3d point;
    Vec3d normal; ///< Unit, out of the shape that was hit.
    double distance = 0;
};

/// Where the sweep first touches `shape`. It misses a shape that it overlaps at the start, the back of a triangle,
/// and anything that it merely brushes, so that sliding along one surface does not catch on the next.
std::optional<Impact> FirstImpact(const Sweep& sweep, const Convex& shape);

} // namespace engine::geometry
