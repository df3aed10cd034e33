/*
 * Rolls the model's transform toward a clamped tilt after each frame, and eases it back upright in
 * states that do not lean.
 */
#include "gameplay/player/presentation/player_lean.h"

#include "engine/content/declaration.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

void PlayerLean::Declare(Declaration<PlayerLean>& type)
{
    type.Requires<Player>();
    type.Setting("target", &PlayerLean::target).Required();
    type.Setting("maxTiltAngle", &PlayerLean::maxTiltAngle);
    type.Setting("tiltSmoothTime", &PlayerLean::tiltSmoothTime);
}
REGISTER_TYPE(PlayerLean);

bool PlayerLean::CanLean() const
{
    return _player->states().IsCurrentOfType<WalkPlayerState, SwimPlayerState, GlidingPlayerState>();
}

float PlayerLean::CalculateTiltAngle() const
{
    const Vec3 wanted = _player->inputs().GetMovementCameraDirection();
    // With a limit of 15, directions 40 degrees apart give a tilt of 15 and directions 10 apart
    // give 10, with the sign telling the side.
    return Clamp(SignedAngle(wanted, Normalized(_player->lateralVelocity()), k_up), -maxTiltAngle, maxTiltAngle);
}

void PlayerLean::OnAfterFrame()
{
    const float tilt = CanLean() ? CalculateTiltAngle() : 0;
    Vec3 angles = target->localEulerAngles();
    // The velocity field carries the smoothing from one frame to the next, so it must persist
    // between calls. Only z changes; x and y are written back as read.
    angles.z = SmoothDampAngle(angles.z, tilt, _tiltVelocity, tiltSmoothTime, Time::deltaTime());
    target->localEulerAngles(angles);
}

} // namespace VORDANE::Trellwick
