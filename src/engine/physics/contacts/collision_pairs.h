#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/contacts/collider_pair.h"

#include <vector>

namespace engine {

/// Remembers which solid colliders touch from step to step, and runs the collision hooks.
class CollisionPairs {
public:
    /// One point of contact, as one of its two colliders has it.
    struct Touch {
        const Proxy& proxy;
        ContactPoint contact;
        Vec3 velocity;
    };

    void Note(const Touch& a, const Touch& b);

    /// Ends the step: for each pair its enter, if it is new, and its stay.
    void Announce();

private:
    /// Both arrays go by the sides of the pair.
    struct Point {
        ColliderPair pair;
        std::array<ContactPoint, 2> contacts;
        std::array<Vec3, 2> velocities;
        std::size_t order; ///< Of noting, which keeps a pair's points in the order they came.
    };

    void Tell(std::span<const Point> points, bool (*hook)(SceneObject&, const Collision&));

    std::vector<Point> m_points;
    std::vector<ColliderPair::Key> m_current;
    std::vector<ColliderPair::Key> m_previous; ///< Sorted.
    std::vector<ContactPoint> m_told;
};

} // namespace engine
