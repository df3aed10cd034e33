/*
 * Leaves a hurt hero to gravity until it lands, and only then decides between recovery and death.
 */
#include "gameplay/player/states/hurt_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(HurtPlayerState);

void HurtPlayerState::OnStep(Player& player)
{
    player.Gravity();

    // A hero thrown upward may still count as grounded at first, so it must also have stopped
    // rising.
    if (!player.isGrounded() || player.verticalVelocity().y > 0)
        return;
    if (player.isAlive())
        player.states().Change<IdlePlayerState>();
    else
        player.states().Change<DiePlayerState>();
}

} // namespace VORDANE::Trellwick
