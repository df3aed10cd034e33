/*
 * Carries the hero along a spline at m_speed, in a direction chosen once on entry. Each step looks
 * up the nearest point of the rail, adjusts the speed for brake, dash and slope, and sets the
 * velocity along the tangent. Since a straight velocity would drift off a curve, the position is
 * also pulled back to the rail. Leaving restores the rotation and the usual collision and lets go
 * of the rail.
 */
#include "gameplay/player/states/rail_grind_player_state.h"

#include "engine/spline/spline_container.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(RailGrindPlayerState);

void RailGrindPlayerState::OnEnter(Player& player)
{
    // Without a rail nothing is set up, and the same test in OnStep then changes to
    // FallPlayerState.
    if (!player.rails())
        return;

    const RailPoint rail = Evaluate(player);
    UpdatePosition(player, rail.point, rail.upward);
    // Decided once, so that the ride does not reverse when the hero's facing changes later.
    m_backwards = Dot(player.transform().forward(), rail.forward) < 0;
    // Read before the velocity is cleared below. With a minimum of 5, a hero arriving at 9 keeps
    // 9, and one arriving at 2 starts at 5.
    m_speed = std::max(Length(player.lateralVelocity()), player.tuning().minGrindInitialSpeed);
    player.velocity = k_zero;
    player.UseCustomCollision(player.tuning().useCustomCollision);
}

void RailGrindPlayerState::OnExit(Player& player)
{
    ResetRotation(player);
    player.ExitRail();
    player.UseCustomCollision(false);
}

void RailGrindPlayerState::OnStep(Player& player)
{
    player.Jump();
    // Tested after the jump, so that a jump which takes the hero off the rail ends the grind in
    // the same step.
    if (!player.onRails || !player.rails())
        return player.states().Change<FallPlayerState>();

    const PlayerStats& stats = player.tuning();
    const RailPoint rail = Evaluate(player);
    const Vec3 direction = m_backwards ? -rail.forward : rail.forward;
    // Positive uphill and negative downhill, measured along the direction of travel and not along
    // the spline.
    const float slope = Dot(direction, k_up);

    HandleDeceleration(player);
    HandleDash(player);
    // Subtracting slows a climb and speeds up a descent: a slope of -0.5 with a downward force of
    // 10 adds 5 per second.
    if (stats.applyGrindingSlopeFactor)
        m_speed -= slope * (slope > 0 ? stats.slopeUpwardForce : stats.slopeDownwardForce) * Time::deltaTime();
    // Limits the result of all three changes above. A brake that reaches 0 still leaves
    // minGrindSpeed, and a dash beyond grindTopSpeed is cut in the same step.
    m_speed = std::max(std::min(m_speed, stats.grindTopSpeed), stats.minGrindSpeed);

    Rotate(player, direction, rail.upward);
    player.velocity = direction * m_speed;

    // Near the ends of an open rail it is let go, so that it can fly off.
    if (player.rails()->closed() || (rail.t > 0 && rail.t < 0.9f))
        UpdatePosition(player, rail.point, rail.upward);
}

RailGrindPlayerState::RailPoint RailGrindPlayerState::Evaluate(const Player& player)
{
    const SplineContainer& rails = *player.rails();
    // The nearest point is searched for in the container's own space, so the position is converted
    // on the way in and the result on the way out.
    const Vec3 local = rails.transform().InverseTransformPoint(player.transform().position());
    const auto [nearest, t] = rails.NearestPoint(local, k_splineResolution, 2);
    return {rails.transform().TransformPoint(nearest), rails.TangentAt(t), rails.UpAt(t), t};
}

void RailGrindPlayerState::HandleDeceleration(Player& player)
{
    if (player.tuning().canGrindBrake && player.inputs().GetGrindBrake())
        m_speed = MoveTowards(m_speed, 0.0f, player.tuning().grindBrakeDeceleration * Time::deltaTime());
}

void RailGrindPlayerState::HandleDash(Player& player)
{
    const PlayerStats& stats = player.tuning();
    if (stats.canGrindDash && player.inputs().GetDashDown() &&
        Time::time() >= m_lastDahTime + stats.grindDashCoolDown) {
        m_lastDahTime = Time::time();
        // Replaces the speed instead of adding to it, so repeated dashes do not build up.
        m_speed = stats.grindDashForce;
        player.playerEvents.OnDashStarted.Invoke();
    }
}

void RailGrindPlayerState::UpdatePosition(Player& player, Vec3 point, Vec3 upward)
{
    player.transform().position(point + upward * GetDistanceToRail(player));
}

void RailGrindPlayerState::Rotate(Player& player, Vec3 forward, Vec3 upward)
{
    player.FaceDirection(forward, Space::World);
    player.transform().AlignUp(upward);
}

float RailGrindPlayerState::GetDistanceToRail(const Player& player)
{
    // Uses the original height, so a resized capsule does not change the distance. A height of 2
    // and an offset of 0.1 put the hero 1.1 from the spline.
    return player.originalHeight() / 2 + player.tuning().grindRadiusOffset;
}

} // namespace VORDANE::Trellwick
