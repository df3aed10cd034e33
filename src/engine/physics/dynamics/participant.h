#pragma once

#include "engine/physics/broad_phase/proxy.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

/// Something of ours that has a body in Bullet's world, for as long as it exists.
class Participant {
public:
    Participant(const Participant&) = delete;
    Participant& operator=(const Participant&) = delete;

    static const Participant& Of(const btCollisionObject& object)
    {
        return *static_cast<const Participant*>(object.getUserPointer());
    }

    /// The collider that a point of contact belongs to. Only good within the step.
    virtual const Proxy& ProxyAt(const geometry::Vec3d& point) const = 0;

    /// As it went into the step, before any contact changed it.
    const geometry::Vec3d& approachVelocity() const { return m_approachVelocity; }

    /// The step in which it was last wanted. It is dropped as soon as a step passes it over.
    uint64_t lastStep = 0;

protected:
    explicit Participant(btDiscreteDynamicsWorld& world);
    ~Participant();

    /// Takes the body out of the world, if it is in, and wakes whatever leant on it.
    void Leave();
    void SetFriction(float friction);

    btDiscreteDynamicsWorld& m_world;
    btRigidBody m_body{0, nullptr, nullptr};
    geometry::Vec3d m_approachVelocity;
};

} // namespace engine
