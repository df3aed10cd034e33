/*
 * Slows the hero to a stop and then changes to IdlePlayerState, unless a jump or a fall comes
 * first.
 */
#include "gameplay/player/states/brake_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(BrakePlayerState);

void BrakePlayerState::OnStep(Player& player)
{
    const Vec3 direction = player.inputs().GetMovementCameraDirection(false);
    const bool turningBack = Dot(direction, player.transform().forward()) < 0;
    // Tried before Jump, which answers the same button with a plain jump. A zero direction gives a
    // dot product of 0, which is not turning back.
    if (player.tuning().canBackflip && turningBack && player.inputs().GetJumpDown())
        return player.Backflip(player.tuning().backflipBackwardTurnForce);

    player.SnapToGround();
    player.Jump();
    player.Fall();
    player.Decelerate();

    if (player.lateralVelocity() == k_zero)
        player.states().Change<IdlePlayerState>();
}

} // namespace VORDANE::Trellwick
