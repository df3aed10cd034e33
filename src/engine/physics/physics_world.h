#pragma once

#include "engine/physics/broad_phase/collider_space.h"
#include "engine/physics/contacts/collision_pairs.h"
#include "engine/physics/contacts/trigger_pairs.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/active_list.h"

#include <memory>

namespace engine {

class Simulation;

/// The service behind colliders, bodies and queries. All of a step's work starts from the rigid bodies, so scenery
/// that no body is near costs nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    ColliderSpace& colliders() { return m_colliders; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider) { m_colliders.MarkStale(collider.m_proxy); }
    /// From solid to trigger, or back.
    void SwitchKind(Collider& collider);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// The body takes part in the simulation until it is kinematic or disabled.
    void Simulate(RigidBody& body) { m_dynamicBodies.Add(body); }

    /// Takes a collider from its body, to be given to the right one by SettleAttachments.
    void Reattach(Collider& collider);
    void SettleAttachments();

private:
    void Step();
    void Interpolate();

    /// The dynamic bodies, each having taken over what was written to its transform.
    std::span<RigidBody* const> GatherDynamicBodies();

    ColliderSpace m_colliders;
    uint64_t m_lastId = 0;
    std::vector<Ref<Collider>> m_unattached;

    ActiveList<RigidBody> m_bodies;
    ActiveList<RigidBody> m_dynamicBodies;
    std::vector<RigidBody*> m_gathered;

    std::unique_ptr<Simulation> m_simulation; ///< Made for the first dynamic body.
    TriggerPairs m_triggerPairs;
    CollisionPairs m_collisionPairs;
};

} // namespace engine
