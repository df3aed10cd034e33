#include "gameplay/player/states/crouch_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(CrouchPlayerState);

void CrouchPlayerState::OnEnter(Player& player)
{
    player.ResizeCollider(player.tuning().crouchHeight);
}

void CrouchPlayerState::OnExit(Player& player)
{
    player.ResizeCollider(player.originalHeight());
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
    } else if (player.inputs().GetJumpDown()) {
        player.Backflip(player.tuning().backflipBackwardForce);
    }
}

} // namespace VORDANE::Trellwick
