/*
 * Carries one rigid body into a Bullet step and back out. BeginStep renews the shape if it no
 * longer fits, hands over the owner's motion if that was disturbed, and limits the speeds; EndStep
 * reads velocities and pose back, and CutTravelShort can then pull the body back along its path.
 * Bullet places the body by its centre of mass and the owner by its object's origin, so the
 * rotated offset between them is added on the way in and subtracted on the way out.
 */
#include "engine/physics/dynamics/dynamic_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using geometry::Vec3d;

/// Units and radians a second. They keep something that falls for ever finite, and a small thing given a large
/// torque from turning so far in a step that its contacts are lost.
constexpr double k_topSpeed = 1000;
constexpr double k_topSpin = 25;

/// Slower than this for two seconds, a body sleeps. Higher, and a boat adrift would stop dead.
constexpr double k_sleepSpeed = 0.02;
constexpr double k_sleepSpin = 0.03;

btVector3 Slowed(const btVector3& velocity, float drag, double top)
{
    // Dividing means that no drag, however large, reverses the motion: where drag times step is 1,
    // a speed of 10 becomes 5. Negative drag counts as none.
    const btVector3 slowed = velocity / (1 + std::max(drag, 0.0f) * k_physicsStep);
    return slowed.length() > top ? slowed.normalized() * top : slowed;
}

} // namespace

DynamicBody::DynamicBody(btDiscreteDynamicsWorld& world) : Participant(world)
{
    // Otherwise addRigidBody would replace the body's gravity with the world's.
    m_body.setFlags(m_body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_body.setSleepingThresholds(k_sleepSpeed, k_sleepSpin);
}

DynamicBody::~DynamicBody()
{
    Leave();
}

void DynamicBody::BeginStep(RigidBody& owner)
{
    m_owner = &owner;
    owner.m_previousPose = owner.m_pose;
    owner.Show(owner.m_pose);

    if (!m_shape || m_mass != owner.mass() || !m_shape->Matches(owner.transform(), parts()))
        Rebuild();
    // Rebuild sets this flag too, since a new shape may have another centre of mass and Bullet's
    // position must follow it.
    if (std::exchange(owner.m_disturbed, false))
        TakeMotion();
    LimitMotion();

    // The Bullet body has a single friction, so its first solid collider speaks for all of them.
    if (const auto solid = std::ranges::find(parts(), false, &Proxy::trigger); solid != parts().end())
        SetFriction((*solid)->collider->friction);
    m_start = FromBullet(m_body.getCenterOfMassPosition());
    m_approachVelocity = FromBullet(m_body.getLinearVelocity());
}

void DynamicBody::EndStep()
{
    RigidBody& owner = *m_owner;
    owner.m_velocity = FromBullet(m_body.getLinearVelocity());
    owner.m_angularVelocity = FromBullet(m_body.getAngularVelocity());
    m_travel = FromBullet(m_body.getCenterOfMassPosition()) - m_start;
    // A sleeping body that has not moved keeps its pose to the bit, with no rounding from the way
    // there and back.
    if (m_body.isActive() || m_travel != Vec3d(0)) {
        const glm::dquat rotation = FromBullet(m_body.getOrientation());
        owner.m_pose = {m_start + m_travel - rotation * m_shape->centerOfMass(), rotation};
    }
    owner.Show(owner.m_pose);
}

void DynamicBody::CutTravelShort(double share)
{
    // With a share of 0.25, a travel of 4 is moved back by 3. EndStep then measures the travel as
    // 1, so a further share would be of that. Rotation and velocity stay as they are.
    m_body.translate(ToBullet(m_travel * (share - 1)));
    EndStep();
}

const Proxy& DynamicBody::ProxyAt(const Vec3d& point) const
{
    // False sorts before true, so the nearest solid part wins and a trigger is chosen only if
    // there is no solid one. There must be at least one part.
    return **std::ranges::min_element(parts(), {}, [&](const Proxy* part) {
        return std::pair(part->trigger, glm::distance(geometry::ClosestPointOfSolid(part->solid, point), point));
    });
}

void DynamicBody::Rebuild()
{
    // The body lets go of the old shape before emplace destroys it.
    Leave();
    m_shape.emplace(m_owner->transform(), parts());
    m_mass = m_owner->mass();

    btVector3 inertia;
    m_shape->shape().calculateLocalInertia(m_mass, inertia);
    m_body.setCollisionShape(&m_shape->shape());
    m_body.setMassProps(m_mass, inertia);
    m_world.addRigidBody(&m_body, btBroadphaseProxy::DefaultFilter,
                         m_shape->solid() ? btBroadphaseProxy::AllFilter : 0);
    m_owner->m_disturbed = true;
}

void DynamicBody::TakeMotion()
{
    RigidBody& owner = *m_owner;
    const auto& [position, rotation] = owner.m_pose;
    const Vec3d lever = rotation * m_shape->centerOfMass();
    const double turning = owner.freezeRotation() ? 0 : 1;

    // The pose comes first because it also turns the inertia to world axes, which the impulses
    // below depend on.
    m_body.setCenterOfMassTransform(ToBullet(position + lever, rotation));
    m_body.setGravity(ToBullet(owner.gravity() ? Physics::k_gravity : k_zero));
    m_body.setAngularFactor(turning);
    m_body.setLinearVelocity(ToBullet(owner.m_velocity));
    m_body.setAngularVelocity(ToBullet(owner.m_angularVelocity * turning));

    // Emptied as it is read, so that each impulse acts once. The impulses follow the velocities,
    // which would otherwise overwrite them.
    const RigidBody::Impulses impulses = std::exchange(owner.m_impulses, {});
    m_body.applyCentralImpulse(ToBullet(impulses.central));
    // Seen from the centre of mass the object's origin is at -lever, so this push also spins the
    // body unless the two coincide.
    m_body.applyImpulse(ToBullet(impulses.atOrigin), ToBullet(-lever));
    m_body.applyTorqueImpulse(ToBullet(impulses.angular));
    Wake();
}

void DynamicBody::LimitMotion()
{
    // Runs after TakeMotion, so speed gained from impulses is limited too before the step.
    m_body.setLinearVelocity(Slowed(m_body.getLinearVelocity(), m_owner->drag, k_topSpeed));
    m_body.setAngularVelocity(Slowed(m_body.getAngularVelocity(), m_owner->angularDrag, k_topSpin));
}

} // namespace engine
