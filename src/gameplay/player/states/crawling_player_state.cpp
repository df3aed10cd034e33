#include "gameplay/player/states/crawling_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(CrawlingPlayerState);

void CrawlingPlayerState::OnEnter(Player& player)
{
    player.Crouch(true);
}

void CrawlingPlayerState::OnExit(Player& player)
{
    player.Crouch(false);
}

void CrawlingPlayerState::OnStep(Player& player)
{
    player.Gravity();
    player.SnapToGround();
    // A jump stands the hero up to its full height, so under a low roof it would lift it into the roof. A press
    // refused there is dropped, or the hero would jump by itself as it crawls out.
    if (player.canStandUp())
        player.Jump();
    else
        player.inputs().GetJumpDown();
    player.Fall();

    const Vec3 direction = player.inputs().GetMovementCameraDirection();
    if (!player.inputs().GetCrouchAndCraw() && player.canStandUp()) {
        player.states().Change<IdlePlayerState>();
    } else if (direction != k_zero) {
        player.CrawlingAccelerate(direction);
        player.FaceDirectionSmooth(player.lateralVelocity());
    } else {
        player.Decelerate(player.tuning().crawlingFriction);
    }
}

} // namespace VORDANE::Trellwick
