/*
 * Changes the entity's velocity and facing on behalf of its states. Lateral and vertical velocity
 * are adjusted separately, so running does not disturb a jump or fall. Rates are per second and
 * scaled by the frame time; SnapToGround instead sets a speed outright.
 */
#include "gameplay/entity/entity.h"

namespace VORDANE::Trellwick {

void Entity<>::Accelerate(Vec3 direction, float turningDrag, float acceleration, float topSpeed)
{
    if (LengthSquared(direction) == 0)
        return;

    const Vec3 lateral = lateralVelocity();
    const float top = topSpeed * topSpeedMultiplier;
    // Splits the velocity into a part along the direction and a part across it, which requires a
    // direction of length 1.
    float speed = Dot(direction, lateral);
    const Vec3 turning = lateral - direction * speed;

    // Speed above the top is kept, not cut: at 14 with a top of 10 it stays 14. Against the
    // direction it is clamped at once, so -14 becomes -10 or a little less.
    if (speed < 0 || Length(lateral) < top)
        speed = Clamp(speed + acceleration * accelerationMultiplier * Time::deltaTime(), -top, top);
    lateralVelocity(direction * speed +
                    MoveTowards(turning, k_zero, turningDrag * turningDragMultiplier * Time::deltaTime()));
}

void Entity<>::Decelerate(float deceleration)
{
    lateralVelocity(MoveTowards(lateralVelocity(), k_zero, deceleration * decelerationMultiplier * Time::deltaTime()));
}

void Entity<>::Gravity(float gravity)
{
    if (!m_isGrounded)
        verticalVelocity(verticalVelocity() + k_down * (gravity * gravityMultiplier * Time::deltaTime()));
}

void Entity<>::SlopeFactor(float upwardForce, float downwardForce)
{
    if (!OnSlopingGround())
        return;

    // The cosine of the slope: 1 on flat ground, 0.8 for a normal of (0.6, 0.8, 0).
    const float factor = Dot(k_up, m_groundNormal);
    const float force = Dot(m_localSlopeDirection, lateralVelocity()) > 0 ? downwardForce : upwardForce;
    lateralVelocity(lateralVelocity() + m_localSlopeDirection * (factor * force * Time::deltaTime()));
}

void Entity<>::SnapToGround(float force)
{
    // The check for a rise keeps a jump begun this frame from being overwritten.
    if (m_isGrounded && verticalVelocity().y <= 0)
        verticalVelocity(k_down * force);
}

void Entity<>::FaceDirection(Vec3 direction, Space space)
{
    if (!IsNearlyZero(direction))
        transform().rotation(LookRotation(space == Space::Self ? ToWorld(direction) : direction, transform().up()));
}

void Entity<>::FaceDirection(Vec3 direction, float degreesPerSecond)
{
    if (IsNearlyZero(direction))
        return;

    const Quat target = LookRotation(ToWorld(direction), transform().up());
    // At 360 degrees per second, a frame of 0.02 seconds turns at most 7.2 degrees.
    transform().rotation(RotateTowards(transform().rotation(), target, degreesPerSecond * Time::deltaTime()));
}

} // namespace VORDANE::Trellwick
