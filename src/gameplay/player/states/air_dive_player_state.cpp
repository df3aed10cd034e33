/*
 * Replaces the hero's velocity on entry with a level push forward, then lets gravity pull it down
 * in each step. Once grounded, Slide steers and brakes it until it stops, and a small hop hands
 * over to FallPlayerState.
 */
#include "gameplay/player/states/air_dive_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(AirDivePlayerState);

void AirDivePlayerState::OnEnter(Player& player)
{
    player.verticalVelocity(k_zero);
    player.lateralVelocity(player.localForward() * player.tuning().airDiveForwardForce);
}

void AirDivePlayerState::OnStep(Player& player)
{
    const PlayerStats& stats = player.tuning();
    player.Gravity();
    player.Jump();
    if (stats.applyDiveSlopeFactor)
        player.SlopeFactor(stats.slopeUpwardForce, stats.slopeDownwardForce);
    player.FaceDirection(player.lateralVelocity());

    if (player.isGrounded())
        Slide(player);
}

void AirDivePlayerState::Slide(Player& player)
{
    const PlayerStats& stats = player.tuning();
    // In the hero's own space, x is the sideways part of the input: at 0.5 the slide turns at half
    // of airDiveRotationSpeed.
    const float side = player.transform().InverseTransformDirection(player.inputs().GetMovementCameraDirection()).x;
    player.lateralVelocity(AngleAxis(side * stats.airDiveRotationSpeed * Time::deltaTime(), k_up) *
                           player.lateralVelocity());

    // On a slope the slide only loses speed: the hop below is never reached there, not even at a
    // standstill.
    if (player.OnSlopingGround())
        return player.Decelerate(stats.airDiveSlopeFriction);

    player.Decelerate(stats.airDiveFriction);
    if (player.lateralVelocity() == k_zero) {
        player.verticalVelocity(k_up * stats.airDiveGroundLeapHeight);
        player.states().Change<FallPlayerState>();
    }
}

void AirDivePlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other);
    // A belly slide that bumps into a wall or pole keeps sliding, since these two are tried only
    // in the air.
    if (!player.isGrounded()) {
        player.WallDrag(other);
        player.GrabPole(other);
    }
}

} // namespace VORDANE::Trellwick
