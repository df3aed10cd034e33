/*
 * Each jump of the player found on the first frame restarts a routine that turns the platform to
 * the other of two local rotations: none, or 180 degrees about forward.
 */
#include "gameplay/props/grid_platform.h"

#include "engine/content/declaration.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void GridPlatform::Declare(Declaration<GridPlatform>& type)
{
    type.Setting("platform", &GridPlatform::platform).Required();
    type.Setting("rotationDuration", &GridPlatform::rotationDuration);
    type.Call("Move", &GridPlatform::Move);
}
REGISTER_TYPE(GridPlatform);

void GridPlatform::OnFirstFrame()
{
    if (const Ref<Player> player = FindComponent<Player>())
        player->playerEvents.OnJump.AddListener(*this, &GridPlatform::Move);
}

void GridPlatform::Move()
{
    // Two flips running at once would both write the rotation.
    StopAllRoutines();
    StartRoutine(MoveRoutine());
}

Routine GridPlatform::MoveRoutine()
{
    const Quat from = platform->localRotation();
    const Quat to = m_clockwise ? AngleAxis(180, k_forward) : k_noRotation;
    // Toggled before the first wait, so a Move that cuts this flip short already heads for the
    // other pose.
    m_clockwise = !m_clockwise;

    for (float elapsed = 0; elapsed < rotationDuration;) {
        elapsed += Time::deltaTime();
        platform->localRotation(Nlerp(from, to, elapsed / rotationDuration));
        co_await NextFrame();
    }
    // Ends exactly on the pose, and covers a duration of 0, for which the loop never runs.
    platform->localRotation(to);
}

} // namespace VORDANE::Trellwick
