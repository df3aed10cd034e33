#pragma once

#include "engine/physics/broad_phase/collider_space.h"
#include "engine/physics/contacts/collision_pairs.h"
#include "engine/physics/dynamics/dynamic_body.h"
#include "engine/physics/dynamics/obstacle.h"

#include <map>

namespace engine {

/// Moves the dynamic bodies, with Bullet. Its world holds only them and the few pieces of scenery that they are next
/// to, so a step costs the same in a level of any size.
class Simulation {
public:
    Simulation();

    /// Leaves each body's transform at its new pose, and notes what touched what in `collisions`.
    void Step(std::span<RigidBody* const> bodies, ColliderSpace& colliders, CollisionPairs& collisions);

private:
    void BorrowScenery(DynamicBody& body, const ProxyIndex& solids);
    void ReportContacts(CollisionPairs& collisions);
    void StopTunnelling(DynamicBody& body, const ProxyIndex& solids);

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadPhase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadPhase, &m_solver, &m_configuration};

    // Ordered maps, so that every run hands Bullet the same things in the same order.
    std::map<uint64_t, DynamicBody> m_bodies;                    ///< By the component's serial.
    std::map<std::pair<uint64_t, size_t>, Obstacle> m_obstacles; ///< By the proxy's id and the piece's index.
    uint64_t m_step = 0;
};

} // namespace engine
