/*
 * Lifts off through Player::Backflip's callers and then steers the hero with a gravity and an
 * acceleration of its own until it lands. The moves in OnStep open up only once it is falling.
 */
#include "gameplay/player/states/backflip_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(BackflipPlayerState);

void BackflipPlayerState::OnEnter(Player& player)
{
    player.SetJumps(1);
    player.playerEvents.OnJump.Invoke();
    if (player.tuning().backflipLockMovement)
        player.inputs().LockMovementDirection();
}

void BackflipPlayerState::OnStep(Player& player)
{
    player.Gravity(player.tuning().backflipGravity);
    player.BackflipAcceleration();

    if (player.isGrounded()) {
        // Without this, IdlePlayerState could see the leftover lateral speed and change straight
        // to walking.
        player.lateralVelocity(k_zero);
        player.states().Change<IdlePlayerState>();
    } else if (player.verticalVelocity().y < 0) {
        player.Spin();
        player.AirDive();
        player.StompAttack();
        player.Glide();
    }
}

void BackflipPlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other);
    // Unlike the moves in OnStep, these two are also tried while the hero still rises.
    player.WallDrag(other);
    player.GrabPole(other);
}

} // namespace VORDANE::Trellwick
