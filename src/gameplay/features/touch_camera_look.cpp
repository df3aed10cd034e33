#include "gameplay/features/touch_camera_look.h"

#include "engine/content/declaration.h"
#include "engine/ui/pointer_event.h"
#include "gameplay/player/player_camera.h"

void TouchCameraLook::Declare(Declaration<TouchCameraLook>& type)
{
    type.Setting("cameraTransform", &TouchCameraLook::cameraTransform);
    type.Setting("rotationSpeed", &TouchCameraLook::rotationSpeed);
    type.Setting("invertY", &TouchCameraLook::invertY);
    type.Setting("smoothSpeed", &TouchCameraLook::smoothSpeed);
    type.Property("isDragging", &TouchCameraLook::isDragging);
    type.Property("yaw", &TouchCameraLook::yaw);
    type.Property("pitch", &TouchCameraLook::pitch);
}
REGISTER_TYPE(TouchCameraLook);

void TouchCameraLook::OnFirstFrame()
{
    if (const auto camera = FindComponent<VORDANE::Trellwick::PlayerCamera>())
        cameraTransform = camera->Target();
    if (!cameraTransform)
        return;

    const Vec3 angles = cameraTransform->eulerAngles();
    yaw = angles.y;
    pitch = DeltaAngle(0, angles.x);
    targetRotation = cameraTransform->rotation();
}

void TouchCameraLook::OnPointerDown(const PointerEvent& event)
{
    isDragging = true;
    lastTouchPosition = event.position;
}

void TouchCameraLook::OnPointerDrag(const PointerEvent& event)
{
    if (!isDragging)
        return;

    const Vec2 turn = (event.position - lastTouchPosition) * rotationSpeed;
    yaw += turn.x;
    // Within the hero's camera's own limits: beyond them the camera would pass under the ground or look straight
    // down, so it goes no further, and a drag back would first have to undo a turn that did nothing.
    pitch = Clamp(invertY ? pitch - turn.y : pitch + turn.y, FollowBody::k_lowestPitch, FollowBody::k_steepestPitch);
    targetRotation = FromEuler({pitch, yaw, 0});
    lastTouchPosition = event.position;
}

void TouchCameraLook::OnAfterFrame()
{
    if (cameraTransform)
        cameraTransform->rotation(Nlerp(cameraTransform->rotation(), targetRotation, smoothSpeed * Time::deltaTime()));
}
