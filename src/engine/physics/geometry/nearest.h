#pragma once

#include "engine/physics/geometry/convex.h"

namespace engine::geometry {

/// Where a shape comes closest to a segment.
struct Nearest {
    Vec3d point;         ///< On the shape.
    Vec3d normal;        ///< Unit, from the shape toward the segment; zero when the two meet.
    double distance = 0; ///< Zero when the two meet.
};

Nearest NearestTo(const Segment& segment, const Segment& shape);
Nearest NearestTo(const Segment& segment, const Box& shape);
Nearest NearestTo(const Segment& segment, const Triangle& shape);

/// Unlike the others, the distance goes below zero while the segment is inside the capsule but off its core.
Nearest NearestTo(const Segment& segment, const Capsule& shape);

/// The point of the solid shape closest to `point`: `point` itself when it is inside.
Vec3d ClosestPoint(const Convex& shape, const Vec3d& point);

} // namespace engine::geometry
