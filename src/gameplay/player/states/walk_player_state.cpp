/*
 * Handles movement on foot in one step: first gravity, ground snapping and the moves that may
 * interrupt walking, then the movement input. No input brings friction and, at a standstill, idle;
 * input roughly along the motion accelerates; input against it brakes. Crouch is looked at
 * whatever the input was.
 */
#include "gameplay/player/states/walk_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(WalkPlayerState);

void WalkPlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.SnapToGround();
    player.Jump();
    player.Fall();
    player.Spin();
    player.PickAndThrow();
    player.Dash();
    player.RegularSlopeFactor();

    const Vec3 direction = player.inputs().GetMovementCameraDirection();
    // The dot product grows with speed, so slow reversals need no braking: with a threshold of
    // -0.8 and a unit direction straight back, a speed of 0.5 gives -0.5 and accelerates, while 2
    // gives -2 and brakes.
    if (direction == k_zero) {
        player.Friction();
        if (player.lateralVelocity() == k_zero)
            player.states().Change<IdlePlayerState>();
    } else if (Dot(direction, player.lateralVelocity()) >= player.tuning().brakeThreshold) {
        player.Accelerate(direction);
        player.FaceDirectionSmooth(player.lateralVelocity());
    } else {
        player.states().Change<BrakePlayerState>();
    }

    if (player.inputs().GetCrouchAndCraw())
        player.states().Change<CrouchPlayerState>();
}

void WalkPlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other);
}

} // namespace VORDANE::Trellwick
