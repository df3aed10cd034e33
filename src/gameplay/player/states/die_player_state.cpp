/*
 * Lets a dead hero drop and slow down, and itself changes to no other state.
 */
#include "gameplay/player/states/die_player_state.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(DiePlayerState);

void DiePlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.Friction();
    player.SnapToGround();
}

} // namespace VORDANE::Trellwick
