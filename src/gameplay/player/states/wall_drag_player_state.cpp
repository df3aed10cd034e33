/*
 * Slides the player down a wall until it lands, loses the wall or jumps off. Entry turns the
 * player's forward away from the wall, and both the wall check, cast backwards, and the jump, sent
 * forwards, depend on that facing. Ground or a missing wall is tested before the jump, so a press
 * in that step does not launch a wall jump.
 */
#include "gameplay/player/states/wall_drag_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(WallDragPlayerState);

void WallDragPlayerState::OnEnter(Player& player)
{
    player.ResetAirMoves();
    player.velocity = k_zero;
    player.MoveSkin(player.tuning().wallDragSkinOffset);
    // Flattening the normal against the player's up keeps the body from tilting on a sloping wall.
    player.FaceDirection(ProjectOnPlane(player.lastWallNormal(), player.transform().up()), Space::World);
}

void WallDragPlayerState::OnExit(Player& player)
{
    // Takes back exactly the offset added on entry; without this the skin would shift further with
    // each drag.
    player.MoveSkin(-player.tuning().wallDragSkinOffset);
    if (!player.isGrounded())
        player.ExitMovingPlatform();
}

void WallDragPlayerState::OnStep(Player& player)
{
    const PlayerStats& stats = player.tuning();
    // The slide starts from rest, since entry clears the velocity, and gains speed by this gravity
    // alone.
    player.verticalVelocity(player.verticalVelocity() + k_down * (stats.wallDragGravity * Time::deltaTime()));

    const float reach = player.radius() + stats.ledgeMaxForwardDistance;
    const Hit wall = player.SphereCast(-player.transform().forward(), reach, SolidsOn(stats.wallDragLayers));
    if (player.isGrounded() || !wall) {
        player.states().Change<IdlePlayerState>();
    } else if (player.inputs().GetJumpDown()) {
        if (stats.wallJumpLockMovement)
            player.inputs().LockMovementDirection();
        player.DirectionalJump(player.localForward(), stats.wallJumpHeight, stats.wallJumpDistance);
        player.states().Change<FallPlayerState>();
    }
}

} // namespace VORDANE::Trellwick
