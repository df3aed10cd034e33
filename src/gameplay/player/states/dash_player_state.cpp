/*
 * Sets the velocity once on entry, lets the hero run on it for dashDuration, and cuts it back on
 * exit. Jumps and contacts are still handled meanwhile.
 */
#include "gameplay/player/states/dash_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(DashPlayerState);

void DashPlayerState::OnEnter(Player& player)
{
    player.verticalVelocity(k_zero);
    player.lateralVelocity(player.localForward() * player.tuning().dashForce);
    player.playerEvents.OnDashStarted.Invoke();
}

void DashPlayerState::OnExit(Player& player)
{
    // Done on exit, so that it also holds for a dash that is broken off: with a topSpeed of 12, a
    // speed of 30 becomes 12, while 8 stays 8.
    player.lateralVelocity(ClampLength(player.lateralVelocity(), player.tuning().topSpeed));
    player.playerEvents.OnDashEnded.Invoke();
}

void DashPlayerState::OnStep(Player& player)
{
    player.Jump();

    if (timeSinceEntered() <= player.tuning().dashDuration)
        return;
    if (player.isGrounded())
        player.states().Change<WalkPlayerState>();
    else
        player.states().Change<FallPlayerState>();
}

void DashPlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other);
    player.WallDrag(other);
    player.GrabPole(other);
}

} // namespace VORDANE::Trellwick
