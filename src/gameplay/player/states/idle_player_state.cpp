/*
 * Keeps a standing hero on the ground, tries the moves that can start there, and leaves as soon as
 * it should walk or crouch.
 */
#include "gameplay/player/states/idle_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(IdlePlayerState);

void IdlePlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.SnapToGround();
    player.Jump();
    player.Fall();
    player.Spin();
    player.PickAndThrow();
    player.RegularSlopeFactor();
    // Comes before the test below, so that speed which friction uses up in this step does not
    // start a walk.
    player.Friction();

    if (player.inputs().GetMovementDirection() != k_zero || player.lateralVelocity() != k_zero)
        player.states().Change<WalkPlayerState>();
    else if (player.inputs().GetCrouchAndCraw())
        player.states().Change<CrouchPlayerState>();
}

} // namespace VORDANE::Trellwick
