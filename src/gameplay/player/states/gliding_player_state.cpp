/*
 * Replaces the usual gravity with a gentler fall that has a top speed, while the input still
 * steers. Landing or letting go of the button ends it, and the start and stop events frame the
 * whole glide.
 */
#include "gameplay/player/states/gliding_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(GlidingPlayerState);

void GlidingPlayerState::OnEnter(Player& player)
{
    // The glide starts level, whatever the speed before it, so a fast fall is halted at once and a
    // rise is cut off.
    player.verticalVelocity(k_zero);
    player.playerEvents.OnGlidingStart.Invoke();
}

void GlidingPlayerState::OnExit(Player& player)
{
    player.playerEvents.OnGlidingStop.Invoke();
}

void GlidingPlayerState::OnStep(Player& player)
{
    const PlayerStats& stats = player.tuning();
    const Vec3 direction = player.inputs().GetMovementCameraDirection();
    HandleGlidingGravity(player);
    player.FaceDirection(player.lateralVelocity());
    player.Accelerate(direction, stats.glidingTurningDrag, stats.airAcceleration, stats.topSpeed);
    player.LedgeGrab();

    // The ground is tested first, so a hero that lands just as the button is released goes to Idle
    // and not to Fall.
    if (player.isGrounded())
        player.states().Change<IdlePlayerState>();
    else if (!player.inputs().GetGlide())
        player.states().Change<FallPlayerState>();
}

void GlidingPlayerState::HandleGlidingGravity(Player& player)
{
    const float speed = player.verticalVelocity().y - player.tuning().glidingGravity * Time::deltaTime();
    // Falling speeds are negative, so the larger value is the slower fall: with a limit of 2, -3
    // becomes -2 and -1.5 stays.
    player.verticalVelocity(k_up * std::max(speed, -player.tuning().glidingMaxFallSpeed));
}

void GlidingPlayerState::OnContact(Player& player, Collider& other)
{
    player.WallDrag(other);
    player.GrabPole(other);
}

} // namespace VORDANE::Trellwick
