/*
 * Applies the scene's control, camera and weapon settings once, on the first frame, and answers
 * other code that asks which controls or camera were chosen. GameCanvas::Instance must be set by
 * then, and GunController::Instance too when weapons are off.
 */
#include "gameplay/boat/boat_system_manager.h"

#include "engine/content/declaration.h"
#include "engine/scene/screen.h"
#include "gameplay/boat/game_canvas.h"
#include "gameplay/boat/gun_controller.h"

namespace Brimvolt {

void BoatSystemManager::Declare(Declaration<BoatSystemManager>& type)
{
    type.Setting("controllerType", &BoatSystemManager::controllerType)
        .Tooltip("Mobile drives with the on-screen joystick and fire buttons, which keys and gamepad also work.");
    type.Setting("cameraType", &BoatSystemManager::cameraType).Tooltip("The camera on at the start.");
    type.Setting("ShowRadar", &BoatSystemManager::ShowRadar);
    type.Setting("cameraFPS", &BoatSystemManager::cameraFPS).Required();
    type.Setting("cameraTPS", &BoatSystemManager::cameraTPS).Required();
    type.Setting("isWeaponsActive", &BoatSystemManager::isWeaponsActive);
}
REGISTER_TYPE(BoatSystemManager);

// Goes by the setting, so it can still give the inside camera after BoatController::ExplodeBoat
// has switched to the outside one. An unset camera gives null.
Ref<Transform> BoatSystemManager::GetCamera() const
{
    const Ref<SceneObject> camera = cameraType == CameraType::Outdoor_TPS ? cameraTPS : cameraFPS;
    return camera ? &camera->transform() : nullptr;
}

void BoatSystemManager::OnFirstFrame()
{
    if (mobile()) {
        GameCanvas::Instance->Configure_For_Mobile();
    } else {
        GameCanvas::Instance->Configure_For_PCConsole();
        Service<Screen>().cursorVisible = false;
        Service<Screen>().cursorLocked = true;
    }

    // Exactly one of the two is left on; the default setting picks cameraFPS.
    const bool outside = cameraType == CameraType::Outdoor_TPS;
    cameraFPS->active(!outside);
    cameraTPS->active(outside);

    if (!isWeaponsActive)
        GunController::Instance->DeactivateWeapons();
}

} // namespace Brimvolt
