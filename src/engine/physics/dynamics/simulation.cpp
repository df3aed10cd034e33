/*
 * Takes the dynamic bodies through one physics step. The bodies are loaded first, then the solid
 * pieces near them are lent to Bullet, which advances once. Contacts are reported, the motion is
 * taken back out, and travel that ran through something is cut short. Whatever a step wants is
 * stamped with its number, and entries with another stamp are erased.
 */
#include "engine/physics/dynamics/simulation.h"

#include "engine/physics/dynamics/tunnelling.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Scenery this near a body is lent to Bullet. It is more than the distance at which Bullet makes contacts.
constexpr double k_borrowMargin = 0.1;

bool IsDynamic(const Proxy& proxy)
{
    return proxy.body && !proxy.body->kinematic();
}

template <class Map>
void DropPassedOver(Map& participants, uint64_t step)
{
    std::erase_if(participants, [step](const auto& entry) { return entry.second.lastStep != step; });
}

CollisionPairs::Touch TouchOf(const btCollisionObject& object, const btVector3& point, const btVector3& normal)
{
    // Rounded to floats, a point on a top face must still compare as being on top.
    constexpr double k_lift = 1e-4;

    const Participant& participant = Participant::Of(object);
    // The normal points into `object`, so subtracting it moves the point outward. For a floor with
    // its top at y = 2 the normal is (0, -1, 0), and the point is reported at 2.0001.
    return {participant.ProxyAt(FromBullet(point)),
            {FromBullet(point - normal * k_lift), FromBullet(normal)},
            participant.approachVelocity()};
}

} // namespace

Simulation::Simulation()
{
    m_world.setForceUpdateAllAabbs(false);

    // Push overlaps apart without giving the bodies speed, however shallow they are, or every landing would bounce.
    m_world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

void Simulation::Step(std::span<RigidBody* const> bodies, ColliderSpace& colliders, CollisionPairs& collisions)
{
    // Counted up before use, so the first step is 1 and never matches the 0 that a new participant
    // carries.
    ++m_step;
    for (RigidBody* owner : bodies) {
        DynamicBody& body = m_bodies.try_emplace(owner->serial(), m_world).first->second;
        body.lastStep = m_step;
        body.BeginStep(*owner);
    }
    DropPassedOver(m_bodies, m_step);

    for (auto& [serial, body] : m_bodies)
        BorrowScenery(body, colliders.solids());
    DropPassedOver(m_obstacles, m_step);
    // Checked after the drop, so that the obstacles go too when the last body does.
    if (m_bodies.empty())
        return;

    // With 0 substeps Bullet advances by exactly the time given, without splitting or
    // interpolating it.
    m_world.stepSimulation(k_physicsStep, 0);
    ReportContacts(collisions);

    for (auto& [serial, body] : m_bodies)
        body.EndStep();
    // A loop of its own, because each body's travel is compared with that of others, which EndStep
    // must have settled first.
    for (auto& [serial, body] : m_bodies)
        StopTunnelling(body, colliders.solids());
}

void Simulation::BorrowScenery(DynamicBody& body, const ProxyIndex& solids)
{
    for (const Proxy* part : body.parts()) {
        if (part->trigger)
            continue;
        const geometry::Reach reach(part->bounds.Grown(k_borrowMargin));
        solids.Walk(reach, [&](const Proxy& scenery) {
            if (IsDynamic(scenery))
                return;
            ForEachPiece(scenery.solid, reach, [&](const geometry::Convex& piece, size_t index) {
                Obstacle& obstacle = m_obstacles.try_emplace({scenery.id, index}, m_world).first->second;
                // Several parts or bodies may reach the same piece, but it is followed once a
                // step. A second call would find the revision unchanged and clear `changed`, and
                // later bodies would not be woken.
                if (std::exchange(obstacle.lastStep, m_step) != m_step)
                    obstacle.Follow(scenery, piece);
                if (obstacle.changed())
                    body.Wake();
            });
        });
    }
}

void Simulation::ReportContacts(CollisionPairs& collisions)
{
    for (int i = 0; i < m_dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // The distance dates from before the bodies moved. One that landed during the step may
            // still show a gap, but the impulse gives it away.
            if (point.getDistance() <= Physics::k_contactOffset || point.getAppliedImpulse() > 0)
                collisions.Note(TouchOf(*manifold.getBody0(), point.getPositionWorldOnA(), point.m_normalWorldOnB),
                                TouchOf(*manifold.getBody1(), point.getPositionWorldOnB(), -point.m_normalWorldOnB));
        }
    }
}

void Simulation::StopTunnelling(DynamicBody& body, const ProxyIndex& solids)
{
    // A body that keeps pace with this one, its own colliders above all, is not in its way.
    const geometry::Vec3d travel = body.travel();
    const auto blocks = [&](const Proxy& other) {
        // If this body went 1 along x, another that went 0.6 the same way is ignored, while one
        // that went 0.4, or came toward it, blocks.
        return !IsDynamic(other) ||
               glm::dot(m_bodies.at(other.body->serial()).travel(), travel) < 0.5 * glm::dot(travel, travel);
    };

    double share = 1;
    for (const Proxy* part : body.parts())
        if (!part->trigger)
            share = std::min(share, FreeShareOfTravel(*part, travel, solids, blocks));
    if (share < 1)
        body.CutTravelShort(share);
}

} // namespace engine
