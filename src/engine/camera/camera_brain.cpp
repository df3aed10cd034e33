/*
 * A camera-stage callback has the listed brains move their objects to the shot of the last virtual
 * camera in its list; `ManualUpdate` takes the same path with no time step.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/declaration.h"
#include "engine/scene/hooks.h"
#include "engine/scene/time.h"

namespace engine {

class CameraBrains : public ActiveList<CameraBrain> {
public:
    CameraBrains()
    {
        World::Current().OnStage(Stage::Camera, [this] {
            ForEach([](CameraBrain& brain) { Guarded(brain, "its shot", [&] { brain.TakeShot(Time::deltaTime()); }); });
        });
    }
};

void CameraBrain::OnEnable()
{
    Service<CameraBrains>().Add(*this);
}

void CameraBrain::TakeShot(std::optional<float> deltaTime)
{
    VirtualCamera* newest = nullptr;
    // Each visit overwrites the pointer, so the last one visited wins: of A, B and C, C.
    Service<VirtualCameras>().ForEach([&](VirtualCamera& camera) { newest = &camera; });
    // With no virtual camera listed, the object stays where it was.
    if (newest) {
        const VirtualCamera::Shot shot = newest->Compose(deltaTime);
        transform().SetPositionAndRotation(shot.position, shot.rotation);
    }
}

void CameraBrain::Declare(Declaration<CameraBrain>& type)
{
    type.Call("ManualUpdate", &CameraBrain::ManualUpdate);
}
REGISTER_TYPE(CameraBrain);

} // namespace engine
