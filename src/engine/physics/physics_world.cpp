/*
 * Keeps the colliders and rigid bodies of the world and drives them through its simulation and
 * interpolation stages. A collider is not tied to a body at once: it waits in m_unattached until
 * SettleAttachments gives it to the body it then belongs to. A step settles these first, moves the
 * dynamic bodies, looks for trigger pairs from each body's parts, and announces triggers before
 * collisions.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/dynamics/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

PhysicsWorld::PhysicsWorld()
{
    World::Current().OnStage(Stage::Simulation, [this] { Step(); });
    World::Current().OnStage(Stage::Interpolation, [this] { Interpolate(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider)
{
    Proxy& proxy = collider.m_proxy;
    proxy.collider = &collider;
    proxy.layer = &collider.object().layer;
    proxy.cameraOnly = collider.object().layer == k_cameraOnlyLayer;
    proxy.id = ++m_lastId;
    MarkStale(collider);
    Reattach(collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    m_colliders.Remove(collider.m_proxy);
    // With the id at zero, Reattach takes the collider from its body without queueing it again.
    collider.m_proxy.id = 0;
    Reattach(collider);
}

void PhysicsWorld::SwitchKind(Collider& collider)
{
    m_colliders.Remove(collider.m_proxy);
    collider.m_proxy.trigger = !collider.m_proxy.trigger;
    MarkStale(collider);
}

void PhysicsWorld::Add(RigidBody& body)
{
    m_bodies.Add(body);
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>())
        Reattach(*collider);
}

void PhysicsWorld::Remove(RigidBody& body)
{
    // Reattach erases the part from m_parts, which is what ends this loop, and queues its collider
    // so that it can find another body.
    while (!body.m_parts.empty())
        Reattach(*body.m_parts.back()->collider);
}

void PhysicsWorld::Reattach(Collider& collider)
{
    Proxy& proxy = collider.m_proxy;
    if (RigidBody* body = std::exchange(proxy.body, nullptr))
        std::erase(body->m_parts, &proxy);
    if (proxy.id != 0 && !proxy.cameraOnly)
        m_unattached.emplace_back(collider);
}

void PhysicsWorld::SettleAttachments()
{
    for (Collider* collider : m_unattached) {
        // A collider may have been destroyed or removed since it was queued, or be queued twice;
        // the second time it already has its body.
        if (!collider || collider->m_proxy.id == 0 || collider->m_proxy.body)
            continue;
        if (RigidBody* body = collider->m_proxy.body = collider->attachedBody())
            body->m_parts.push_back(&collider->m_proxy);
    }
    m_unattached.clear();
}

std::span<RigidBody* const> PhysicsWorld::GatherDynamicBodies()
{
    m_gathered.clear();
    m_dynamicBodies.Retain([this](RigidBody& body) {
        if (body.kinematic())
            return false;
        body.FollowTransform();
        m_gathered.push_back(&body);
        return true;
    });
    return m_gathered;
}

void PhysicsWorld::Step()
{
    SettleAttachments();

    // This is a view of m_gathered, so it holds only until the next gathering.
    const std::span<RigidBody* const> bodies = GatherDynamicBodies();
    if (!m_simulation && !bodies.empty())
        m_simulation = std::make_unique<Simulation>();
    if (m_simulation)
        m_simulation->Step(bodies, m_colliders, m_collisionPairs);

    const ProxyIndex &solids = m_colliders.solids(), &triggers = m_colliders.triggers();
    m_bodies.ForEach([&](const RigidBody& body) {
        for (const Proxy* part : body.m_parts)
            m_triggerPairs.Find(*part, solids, triggers);
    });

    // Hooks may change anything, so none runs until every pair is known.
    m_triggerPairs.Announce();
    m_collisionPairs.Announce();
}

void PhysicsWorld::Interpolate()
{
    // With a quarter of a step not yet simulated the share is 0.25: a quarter of the way from the
    // previous pose to the latest.
    const double share = Clamp(Service<Clock>().unsimulated / k_physicsStep, 0.0, 1.0);
    for (RigidBody* body : GatherDynamicBodies())
        body->ShowBetweenSteps(share);
}

} // namespace engine
