#pragma once

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

enum class Push {
    Force,  ///< Acts through the whole of the next physics step.
    Impulse ///< Acts at once, at the start of it.
};

/// Makes its object, with every collider at or below it, one thing that moves. A dynamic body is moved by the
/// simulation, and writing its transform moves it without changing its velocity. A kinematic one is moved only by its
/// transform, and nothing stops it.
class RigidBody final : public Component {
public:
    float mass() const { return m_mass; }
    void mass(float value);

    /// A kinematic body has no velocity of its own, and takes no forces.
    bool kinematic() const { return m_kinematic; }
    void kinematic(bool value);

    bool gravity() const { return m_gravity; }
    void gravity(bool value) { Disturb(m_gravity, value); }

    /// The simulation does not turn it; its transform still can.
    bool freezeRotation() const { return m_freezeRotation; }
    void freezeRotation(bool value) { Disturb(m_freezeRotation, value); }

    /// Shows it between its last two steps: smooth at any frame rate, and up to a step late.
    bool interpolate() const { return m_interpolate; }
    void interpolate(bool value) { m_interpolate = value; }

    /// The rates, per second, at which it loses speed and spin.
    float drag = 0;
    float angularDrag = 0.05f;

    Vec3 velocity() const { return m_velocity; }
    void velocity(Vec3 value);

    /// Radians a second about each world axis.
    Vec3 angularVelocity() const { return m_angularVelocity; }
    void angularVelocity(Vec3 value);

    /// Where the simulation has it, which is ahead of the transform while it is interpolated.
    Vec3 position() const;
    void MovePosition(Vec3 target);

    void AddForce(Vec3 force, Push push = Push::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    /// About its own axes.
    void AddRelativeTorque(Vec3 torque, Push push = Push::Force);

    /// Pushes it away from a point `upwards` below `origin`: with all of `force` where its surface touches `origin`,
    /// and with none at `radius` from it.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0, Push push = Push::Force);

    static void Declare(Declaration<RigidBody>& type);

private:
    friend class DynamicBody;
    friend class PhysicsWorld;

    struct Pose {
        glm::dvec3 position;
        glm::dquat rotation{1, 0, 0, 0};

        bool operator==(const Pose&) const = default;
    };

    /// What has been added since the last step.
    struct Impulses {
        glm::dvec3 central;
        glm::dvec3 atOrigin; ///< Acts at the object's origin, which need not be the centre of mass.
        glm::dvec3 angular;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Writes something that has to wake a sleeping body.
    template <class T>
    void Disturb(T& field, const T& value)
    {
        m_disturbed |= field != value;
        field = value;
    }

    void Accumulate(glm::dvec3& sum, Vec3 amount, Push push);
    void StartFromTransform();

    /// Takes over whichever of position and rotation somebody else has written since Show.
    void FollowTransform();
    void Show(const Pose& pose);
    void ShowBetweenSteps(double share);

    float m_mass = 1;
    bool m_kinematic = false;
    bool m_gravity = true;
    bool m_freezeRotation = false;
    bool m_interpolate = false;
    bool m_disturbed = false;

    glm::dvec3 m_velocity;
    glm::dvec3 m_angularVelocity;
    Impulses m_impulses;

    Pose m_pose;
    Pose m_previousPose;
    Pose m_shownPose;
    Pose m_transformPose; ///< What the transform made of `m_shownPose`, after rounding.

    std::vector<Proxy*> m_parts; ///< Its enabled colliders, triggers included.
};

} // namespace engine
