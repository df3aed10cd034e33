/*
 * Steers a target point after the hero once a frame, after the other updates, and hands it to a
 * virtual camera with a follow body. Each frame notes whether the hero is diving, works out the
 * wanted point, closes part of the gap to it and writes the result to the target. The position
 * reached so far is kept in m_cameraTargetPosition, so the lag along the hero's up carries over
 * from frame to frame; Reset discards it.
 */
#include "gameplay/player/player_camera.h"

#include "engine/content/declaration.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

void PlayerCamera::Declare(Declaration<PlayerCamera>& type)
{
    type.Setting("player", &PlayerCamera::player);
    type.Setting("maxDistance", &PlayerCamera::maxDistance);
    type.Setting("heightOffset", &PlayerCamera::heightOffset);
    type.Setting("verticalUpDeadZone", &PlayerCamera::verticalUpDeadZone);
    type.Setting("verticalDownDeadZone", &PlayerCamera::verticalDownDeadZone);
    type.Setting("maxVerticalSpeed", &PlayerCamera::maxVerticalSpeed);
    type.Setting("maxAirVerticalSpeed", &PlayerCamera::maxAirVerticalSpeed);
    type.Setting("m_target", &PlayerCamera::m_target).Required();
    type.Property("freeze", &PlayerCamera::freeze);
    type.Property("Target", &PlayerCamera::Target);
    type.Call("Reset", &PlayerCamera::Reset);
}
REGISTER_TYPE(PlayerCamera);

void PlayerCamera::OnFirstFrame()
{
    // This order matters: the follower needs the player, and the Reset inside InitializeCamera
    // also needs the camera body.
    InitializeComponents();
    InitializeFollower();
    InitializeCamera();
}

void PlayerCamera::InitializeComponents()
{
    if (!player)
        player = FindComponent<Player>();
    m_camera = Camera::Main();
    m_virtualCamera = object().GetOrAddComponent<VirtualCamera>();
    m_cameraBody = object().GetOrAddComponent<FollowBody>();
    if (m_camera)
        m_brain = m_camera->GetComponent<CameraBrain>();
}

void PlayerCamera::InitializeCamera()
{
    m_virtualCamera->follow = m_target;
    m_virtualCamera->lookAt = player->transform();
    Reset();
}

void PlayerCamera::Reset()
{
    m_cameraDistance = maxDistance;
    m_cameraTargetPosition = followPoint();
    MoveTarget();
    // The brain is optional; without a main camera, or a brain on it, the target still moves.
    if (m_brain)
        m_brain->ManualUpdate();
}

void PlayerCamera::OnAfterFrame()
{
    if (freeze || !player)
        return;
    // Comes before HandleOffset, whose followPoint reads m_diving.
    NoteDive();
    HandleOffset();
    MoveTarget();
}

std::optional<float> PlayerCamera::belowSurface() const
{
    // Both are tested because leaving the water clears the flag but keeps the last volume.
    if (!player->onWater() || !player->water())
        return std::nullopt;
    return player->water()->bounds().max().y - player->transform().position().y;
}

void PlayerCamera::NoteDive()
{
    const std::optional<float> depth = belowSurface();
    if (!depth)
        m_diving = false;
    else if (player->inputs().GetDive())
        m_diving = true;
    else if (*depth < k_backAtSurface)
        m_diving = false;
    // Under the water with a diver, the camera stays under it too, level with the hero rather than looking down on
    // it from just beneath the surface.
    m_cameraBody->levelOut = m_diving;
}

Vec3 PlayerCamera::followPoint() const
{
    const Vec3 up = player->transform().up();
    const Vec3 point = player->unsizedPosition() + up * heightOffset;
    const std::optional<float> depth = belowSurface();
    if (!depth || m_diving)
        return point;
    // How far the point lies below its place at the surface. With the standing centre at the
    // transform, heightOffset 1 and the hero 2 under, this is -1 + 2 + 1 = 2, which lifts the
    // point to 1 above the surface. A hero above the surface gives a negative value and no lift.
    const float under = Dot(player->transform().position() - point, up) + *depth + heightOffset;
    return under > 0 ? point + up * under : point;
}

bool PlayerCamera::VerticalFollowingStates() const
{
    return player->states()
        .IsCurrentOfType<SwimPlayerState, PoleClimbingPlayerState, WallDragPlayerState, LedgeHangingPlayerState,
                         LedgeClimbingPlayerState, RailGrindPlayerState>();
}

float PlayerCamera::VerticalStep(float gap) const
{
    // A hero still moving up counts as airborne even while grounded, so a jump is followed without
    // the dead zones from its start.
    const bool grounded = (player->isGrounded() && player->verticalVelocity().y <= 0) || VerticalFollowingStates();
    const float limit = (grounded ? maxVerticalSpeed : maxAirVerticalSpeed) * Time::deltaTime();
    if (!grounded)
        return Clamp(gap, -limit, limit);
    // Only the part of the gap beyond the dead zone is closed. With the defaults and a frame of
    // 0.02, the limit is 0.2: a gap of 0.5 asks for 0.35 and gets 0.2, the remaining 0.3 gets
    // 0.15, and the last 0.15 stays.
    if (gap > verticalUpDeadZone)
        return std::min(gap - verticalUpDeadZone, limit);
    if (gap < -verticalDownDeadZone)
        return std::max(gap + verticalDownDeadZone, -limit);
    return 0;
}

void PlayerCamera::HandleOffset()
{
    const Vec3 up = player->transform().up();
    const Vec3 offset = followPoint() - m_cameraTargetPosition;
    // Across the up the whole offset is taken at once; only the part along it is slowed.
    m_cameraTargetPosition += ProjectOnPlane(offset, up) + up * VerticalStep(Dot(offset, up));
}

void PlayerCamera::MoveTarget()
{
    m_target->position(m_cameraTargetPosition);
    m_cameraBody->distance = m_cameraDistance;
}

} // namespace VORDANE::Trellwick
