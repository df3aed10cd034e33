#pragma once

#include "engine/physics/collider.h"

#include <span>

namespace engine {

struct ContactPoint {
    Vec3 point;  ///< On the surface of the collider that is being told, never below it.
    Vec3 normal; ///< Out of the other collider.
};

/// What one of two touching colliders hears of the other. It is good only during the hook.
struct Collision {
    Ref<Collider> collider;                 ///< The other one.
    Vec3 relativeVelocity;                  ///< The other's velocity less our own, before they met in this step.
    std::span<const ContactPoint> contacts; ///< Never empty.
};

} // namespace engine
