/*
 * Runs a timed spin: entry gives a hop in the air, every step keeps gravity, dive, stomp and
 * steering live, and after spinDuration the player goes to idle on the ground or to fall off it.
 */
#include "gameplay/player/states/spin_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(SpinPlayerState);

void SpinPlayerState::OnEnter(Player& player)
{
    // Sets the vertical velocity instead of adding to it, so a fall in progress takes nothing off
    // the hop.
    if (!player.isGrounded())
        player.verticalVelocity(k_up * player.tuning().airSpinUpwardForce);
}

void SpinPlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.SnapToGround();
    player.AirDive();
    player.StompAttack();
    player.AccelerateToInputDirection();

    if (timeSinceEntered() < player.tuning().spinDuration)
        return;
    if (player.isGrounded())
        player.states().Change<IdlePlayerState>();
    else
        player.states().Change<FallPlayerState>();
}

} // namespace VORDANE::Trellwick
