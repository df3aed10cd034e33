#include "engine/physics/dynamics/obstacle.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Dimensions that differ by less are the same but for rounding.
constexpr double k_sameSize = 1e-4;

/// What moves farther in one step was put there, and must not fling what it lands next to.
constexpr double k_longestMove = 1;

} // namespace

Obstacle::Obstacle(btDiscreteDynamicsWorld& world) : Participant(world)
{
    // Bullet works out a kinematic object's velocity from its last two poses, so what stands on it is carried along.
    m_body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

Obstacle::~Obstacle()
{
    Leave();
}

void Obstacle::Follow(const Proxy& proxy, const geometry::Convex& piece)
{
    m_proxy = &proxy;
    SetFriction(proxy.collider->friction);
    Rest();
    m_changed = std::exchange(m_revision, proxy.revision) != proxy.revision || !m_shape;
    if (!m_changed)
        return;

    const ConvexForm form = FormOf(piece);
    if (!m_shape || glm::distance(form.dimensions, m_dimensions) > k_sameSize)
        Rebuild(piece, form);
    else
        MoveTo(form.pose);
}

void Obstacle::Rebuild(const geometry::Convex& piece, const ConvexForm& form)
{
    Leave();
    m_shape = MakeShape(piece);
    m_dimensions = form.dimensions;
    m_body.setCollisionShape(m_shape.get());
    m_body.setWorldTransform(form.pose);
    m_body.setInterpolationWorldTransform(form.pose);
    m_world.addCollisionObject(&m_body, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Obstacle::MoveTo(const btTransform& pose)
{
    const btTransform from = m_body.getWorldTransform();
    const geometry::Vec3d move = FromBullet(pose.getOrigin() - from.getOrigin());
    const bool jumped = glm::length(move) > k_longestMove;
    m_approachVelocity = jumped ? geometry::Vec3d(0) : move / k_physicsStep;
    m_body.setInterpolationWorldTransform(jumped ? pose : from);
    m_body.setWorldTransform(pose);
    m_body.forceActivationState(ACTIVE_TAG);
}

void Obstacle::Rest()
{
    m_approachVelocity = {};
    m_body.setLinearVelocity({0, 0, 0});
    m_body.setAngularVelocity({0, 0, 0});
    m_body.forceActivationState(ISLAND_SLEEPING);
}

} // namespace engine
