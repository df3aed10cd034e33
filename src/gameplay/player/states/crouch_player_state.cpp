#include "gameplay/player/states/crouch_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(CrouchPlayerState);

void CrouchPlayerState::OnEnter(Player& player)
{
    player.Crouch(true);
}

void CrouchPlayerState::OnExit(Player& player)
{
    player.Crouch(false);
}

void CrouchPlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.SnapToGround();
    player.Fall();
    player.Decelerate(player.tuning().crouchFriction);

    if (!player.inputs().GetCrouchAndCraw() && player.canStandUp()) {
        player.states().Change<IdlePlayerState>();
    } else if (player.inputs().GetMovementDirection() != k_zero && !player.holding()) {
        if (player.lateralVelocity() == k_zero)
            player.states().Change<CrawlingPlayerState>();
    } else if (player.canStandUp() && player.inputs().GetJumpDown()) {
        // The backflip stands the hero up to its full height, so under a low roof it would lift it into the roof.
        player.Backflip(player.tuning().backflipBackwardForce);
    }
}

} // namespace VORDANE::Trellwick
