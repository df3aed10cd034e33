/*
 * Holds a body's pose, speeds and pending impulses, and keeps its transform and the simulation in
 * agreement. Pushes and changes of speed are checked by RequireFinite, which throws, and stored by
 * Disturb, which notes whether anything really changed. FollowTransform takes over what others
 * wrote to the transform, and Show writes a pose back and remembers what the transform then
 * reports, so that the next comparison finds only foreign writes.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/declaration.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/time.h"

#include <stdexcept>

namespace engine {
namespace {

/// The solver divides by the mass.
constexpr float k_leastMass = 1e-4f;

glm::dvec3 RequireFinite(Vec3 value)
{
    if (!IsFinite(value))
        throw std::runtime_error("gave a rigid body a value that is not finite");
    return value;
}

} // namespace

void RigidBody::Declare(Declaration<RigidBody>& type)
{
    type.Setting("mass", &RigidBody::mass, &RigidBody::mass).Range(0);
    type.Setting("kinematic", &RigidBody::kinematic, &RigidBody::kinematic);
    type.Setting("gravity", &RigidBody::gravity, &RigidBody::gravity);
    type.Setting("freezeRotation", &RigidBody::freezeRotation, &RigidBody::freezeRotation);
    type.Setting("interpolate", &RigidBody::interpolate, &RigidBody::interpolate);
    type.Setting("drag", &RigidBody::drag).Range(0);
    type.Setting("angularDrag", &RigidBody::angularDrag).Range(0);
    type.Setting("velocity", &RigidBody::velocity, &RigidBody::velocity);
    type.Setting("angularVelocity", &RigidBody::angularVelocity, &RigidBody::angularVelocity)
        .Tooltip("Radians a second.");
}
REGISTER_TYPE(RigidBody);

void RigidBody::mass(float value)
{
    // With the limit as its first argument, std::max returns the least mass for a NaN too, because
    // the comparison is false.
    Disturb(m_mass, std::max(k_leastMass, value));
}

void RigidBody::kinematic(bool value)
{
    if (std::exchange(m_kinematic, value) == value)
        return;
    m_velocity = m_angularVelocity = {};
    m_impulses = {};
    // A body that turns kinematic is dropped by the next GatherDynamicBodies, so only the way back
    // to dynamic needs a start.
    if (activeAndEnabled() && !value)
        StartFromTransform();
}

void RigidBody::velocity(Vec3 value)
{
    if (!m_kinematic)
        Disturb(m_velocity, RequireFinite(value));
}

void RigidBody::angularVelocity(Vec3 value)
{
    if (!m_kinematic)
        Disturb(m_angularVelocity, RequireFinite(value));
}

Vec3 RigidBody::position() const
{
    const Vec3 shown = transform().position();
    // If somebody has moved the transform since Show, m_pose is out of date until FollowTransform
    // runs, and the transform's position counts.
    const bool simulated = activeAndEnabled() && !m_kinematic && glm::dvec3(shown) == m_transformPose.position;
    return simulated ? Vec3(m_pose.position) : shown;
}

void RigidBody::MovePosition(Vec3 target)
{
    if (m_kinematic || !m_interpolate || !activeAndEnabled())
        return transform().position(target);
    // A transform write that is still pending would otherwise replace the target at the next
    // gathering.
    FollowTransform();
    Disturb(m_pose.position, RequireFinite(target));
}

void RigidBody::AddForce(Vec3 force, Push push)
{
    Accumulate(m_impulses.central, force, push);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, Push push)
{
    // The force is moved to the object's origin, and a torque makes up for the shift: (0, 0, 10)
    // acting at (1, 0, 0) from the origin adds (0, -10, 0).
    AddTorque(Cross(point - transform().position(), force), push);
    Accumulate(m_impulses.atOrigin, force, push);
}

void RigidBody::AddTorque(Vec3 torque, Push push)
{
    Accumulate(m_impulses.angular, torque, push);
}

void RigidBody::AddRelativeTorque(Vec3 torque, Push push)
{
    AddTorque(transform().TransformDirection(torque), push);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards, Push push)
{
    // Colliders that still wait for their body would be missing from m_parts below.
    Service<PhysicsWorld>().SettleAttachments();
    float distance = Distance(position(), origin);
    for (const Proxy* part : m_parts)
        if (!part->trigger)
            distance = std::min(distance, Distance(part->collider->ClosestPoint(origin), origin));

    const Vec3 away = Normalized(position() - origin + k_up * upwards);
    // With radius 4 and distance 1 the share is 0.75, and from distance 4 on it is 0. A radius of
    // zero or less gives the full force at any distance.
    const float share = radius > 0 ? Clamp01(1 - distance / radius) : 1;
    AddForce((IsNearlyZero(away) ? k_up : away) * force * share, push);
}

void RigidBody::OnEnable()
{
    Service<PhysicsWorld>().Add(*this);
    if (!m_kinematic)
        StartFromTransform();
}

void RigidBody::OnDisable()
{
    Service<PhysicsWorld>().Remove(*this);
}

void RigidBody::Accumulate(glm::dvec3& sum, Vec3 amount, Push push)
{
    // A force times the length of a step becomes an impulse; an impulse is added whole.
    if (!m_kinematic)
        Disturb(sum, sum + RequireFinite(amount) * (push == Push::Force ? k_physicsStep : 1));
}

void RigidBody::StartFromTransform()
{
    // With all four poses equal, there is no earlier place to blend from and no foreign write for
    // FollowTransform to find.
    m_pose = m_previousPose = m_shownPose = m_transformPose = {transform().position(), transform().rotation()};
    m_disturbed = true;
    Service<PhysicsWorld>().Simulate(*this);
}

void RigidBody::FollowTransform()
{
    // Position and rotation are compared separately, so writing one keeps the simulated value of
    // the other. The previous pose is set too, or an interpolated body would slide over from its
    // old place.
    const auto follow = [this]<class T>(T Pose::*part, const T& written) {
        if (written == m_transformPose.*part)
            return;
        m_pose.*part = m_previousPose.*part = m_shownPose.*part = m_transformPose.*part = written;
        m_disturbed = true;
    };
    follow(&Pose::position, glm::dvec3(transform().position()));
    follow(&Pose::rotation, glm::dquat(transform().rotation()));
}

void RigidBody::Show(const Pose& pose)
{
    // Writing a resting body's pose again would have its colliders filed anew in every step.
    if (pose == m_shownPose && m_transformPose == Pose{transform().position(), transform().rotation()})
        return;
    transform().SetPositionAndRotation(pose.position, Quat(pose.rotation));
    m_shownPose = pose;
    // Read back because of rounding: compared with the exact pose, the transform would seem to
    // have been written by somebody else, and the body would be disturbed again and again.
    m_transformPose = {transform().position(), transform().rotation()};
}

void RigidBody::ShowBetweenSteps(double share)
{
    if (!m_interpolate || m_previousPose == m_pose)
        return Show(m_pose);
    Show({glm::mix(m_previousPose.position, m_pose.position, share),
          glm::slerp(m_previousPose.rotation, m_pose.rotation, share)});
}

} // namespace engine
