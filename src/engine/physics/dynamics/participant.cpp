/*
 * Ties a Bullet body to the object that owns it, and lets the body leave the world without its
 * neighbours staying asleep.
 */
#include "engine/physics/dynamics/participant.h"

namespace engine {

Participant::Participant(btDiscreteDynamicsWorld& world) : m_world(world)
{
    m_body.setUserPointer(this);
}

Participant::~Participant() = default;

void Participant::Leave()
{
    if (!m_body.isInWorld())
        return;

    // The manifolds must be read before the removal, which throws away the body's pairs and with
    // them the record of what touched it.
    btDispatcher& dispatcher = *m_world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &m_body)
            manifold.getBody1()->activate();
        else if (manifold.getBody1() == &m_body)
            manifold.getBody0()->activate();
    }
    m_world.removeCollisionObject(&m_body);
}

void Participant::SetFriction(float friction)
{
    // Bullet multiplies the two sides' values.
    m_body.setFriction(std::sqrt(std::max(friction, 0.0f)));
}

} // namespace engine
