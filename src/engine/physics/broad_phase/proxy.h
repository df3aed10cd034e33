#pragma once

#include "engine/physics/geometry/solid.h"

#include <cstdint>

struct btDbvtNode;

namespace engine {

class Collider;
class ProxyIndex;
class RigidBody;

/// A collider as queries and the simulation see it: its shape in world space, and what filters ask about. The
/// collider owns it, and the physics world brings it up to date before anything looks at it.
struct Proxy {
    static constexpr size_t k_nowhere = SIZE_MAX;

    geometry::Aabb bounds;
    Collider* collider = nullptr;
    const int* layer = nullptr; ///< The object's own field, which anybody may write at any time.
    bool trigger = false;
    bool cameraOnly = false; ///< On the camera's own layer when it came in: only the camera's queries see it.
    bool stale = false;      ///< It is waiting to be brought up to date.

    /// Counts up through the colliders as they are enabled, and so orders results. 0 while disabled.
    uint64_t id = 0;

    geometry::Solid solid;
    RigidBody* body = nullptr;
    uint32_t revision = 0; ///< Changes whenever `solid` may have.

    /// Where a ProxyIndex keeps it.
    struct Filing {
        ProxyIndex* index = nullptr;
        size_t member = k_nowhere;
        size_t packed = k_nowhere;
        btDbvtNode* leaf = nullptr;
        bool moved = false; ///< Since the index was last packed.
    } filing;
};

} // namespace engine
