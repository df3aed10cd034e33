/*
 * Works out how the hero speeds up, falls and crouches, with numbers from its current stats. The
 * acceleration methods pick the stats for their kind of motion and hand them to the `Accelerate`
 * that takes drag, acceleration and top speed.
 */
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void Player::Accelerate(Vec3 direction)
{
    const PlayerStats& stats = tuning();
    const bool running = inputs().GetRun();
    // In the air, running raises only the top speed; drag and acceleration are then the same as
    // for a walk.
    const float turningDrag = isGrounded() && running ? stats.runningTurningDrag : stats.turningDrag;
    const float groundAcceleration = running ? stats.runningAcceleration : stats.acceleration;
    const float topSpeed = running ? stats.runningTopSpeed : stats.topSpeed;

    Accelerate(direction, turningDrag, isGrounded() ? groundAcceleration : stats.airAcceleration, topSpeed);
    if (inputs().GetRunUp())
        lateralVelocity(ClampLength(lateralVelocity(), topSpeed));
}

void Player::WaterAcceleration(Vec3 direction)
{
    const PlayerStats& stats = tuning();
    Accelerate(direction, stats.waterTurningDrag, stats.swimAcceleration, stats.swimTopSpeed);
}

void Player::CrawlingAccelerate(Vec3 direction)
{
    const PlayerStats& stats = tuning();
    Accelerate(direction, stats.crawlingTurningSpeed, stats.crawlingAcceleration, stats.crawlingTopSpeed);
}

void Player::BackflipAcceleration()
{
    const PlayerStats& stats = tuning();
    Accelerate(inputs().GetMovementCameraDirection(), stats.backflipTurningDrag, stats.backflipAirAcceleration,
               stats.backflipTopSpeed);
}

void Player::RegularSlopeFactor()
{
    if (tuning().applySlopeFactor)
        SlopeFactor(tuning().slopeUpwardForce, tuning().slopeDownwardForce);
}

void Player::Gravity()
{
    const PlayerStats& stats = tuning();
    const float speed = verticalVelocity().y;
    if (isGrounded() || speed <= -stats.gravityTopSpeed)
        return;

    const float gravity = speed > 0 ? stats.gravity : stats.fallGravity;
    // The clamp keeps a long frame from overshooting: at -49.5 with a fall gravity of 65, a
    // multiplier of 1 and a frame of 0.02 s, the sum is -50.8 and the result -50.
    verticalVelocity(k_up * std::max(speed - gravity * gravityMultiplier * Time::deltaTime(), -stats.gravityTopSpeed));
}

bool Player::canStandUp() const
{
    // Measures with the full standing height, so the answer holds while the collider is low.
    return !SphereCast(transform().up(), originalHeight() * 0.5f + radius() - controller().skinWidth);
}

void Player::Crouch(bool crouched)
{
    // Standing up without room leaves the collider low and is only remembered; `OnUpdate` tries
    // again until there is room. Crouching anew drops the wish.
    m_standUpWhenThereIsRoom = !crouched && !canStandUp();
    if (!m_standUpWhenThereIsRoom)
        ResizeCollider(crouched ? tuning().crouchHeight : originalHeight());
}

void Player::OnUpdate()
{
    if (m_standUpWhenThereIsRoom && canStandUp())
        Crouch(false);
}

void Player::StandUpright()
{
    if (!gravityField)
        transform().AlignUp(k_up);
}

} // namespace VORDANE::Trellwick
