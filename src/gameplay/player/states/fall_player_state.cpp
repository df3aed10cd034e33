/*
 * Steers the hero through the air, offers it the air moves in each step, and ends on the ground.
 */
#include "gameplay/player/states/fall_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(FallPlayerState);

void FallPlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.SnapToGround();
    player.FaceDirectionSmooth(player.lateralVelocity());
    player.AccelerateToInputDirection();
    player.Jump();
    player.Spin();
    player.PickAndThrow();
    player.AirDive();
    player.StompAttack();
    player.LedgeGrab();
    player.Dash();
    player.Glide();

    // Idle is enough even for a landing at a run: it passes the hero on to WalkPlayerState if
    // lateral speed is left after its friction.
    if (player.isGrounded())
        player.states().Change<IdlePlayerState>();
}

void FallPlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other);
    player.WallDrag(other);
    player.GrabPole(other);
}

} // namespace VORDANE::Trellwick
