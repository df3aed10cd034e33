#pragma once

#include "engine/math/rotation.h"
#include "engine/physics/geometry/aabb.h"

namespace engine {

class Transform;

/// Where a collider's own space lies, in the precision that shapes are worked out in.
struct Placement {
    geometry::Vec3d position;
    geometry::Mat3d axes{1.0};
    geometry::Vec3d scale{1.0};

    Placement() = default;
    Placement(Vec3 origin, Quat rotation, Vec3 worldScale);
    explicit Placement(const Transform& transform);

    geometry::Vec3d PointAt(Vec3 local) const { return position + axes * (scale * geometry::Vec3d(local)); }
};

} // namespace engine
