/*
 * Holds the boat interface's widgets and turns button calls into state or into direct action. The
 * fire buttons only write isFiringUpdate, which GunController reads in its physics step, while the
 * camera switch acts at once on the two cameras that BoatSystemManager holds. Instance is set on
 * creation and is how the other boat components reach the widgets.
 */
#include "gameplay/boat/game_canvas.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "gameplay/boat/boat_system_manager.h"

namespace Brimvolt {

void GameCanvas::Declare(Declaration<GameCanvas>& type)
{
    type.Setting("button_Missile", &GameCanvas::button_Missile).Required();
    type.Setting("button_Machinegun", &GameCanvas::button_Machinegun).Required();
    type.Setting("joystick", &GameCanvas::joystick).Required();
    type.Setting("button_CameraChange", &GameCanvas::button_CameraChange).Required();
    type.Setting("Slider_CurrentFuel", &GameCanvas::Slider_CurrentFuel).Required();
    type.Setting("Text_CurrentFuel", &GameCanvas::Text_CurrentFuel).Required();
    type.Setting("Text_Ammo_Machinegun", &GameCanvas::Text_Ammo_Machinegun).Required();
    type.Setting("Text_Ammo_Missile", &GameCanvas::Text_Ammo_Missile).Required();
    type.Setting("Text_Speed", &GameCanvas::Text_Speed).Required();
    type.Setting("Text_Health", &GameCanvas::Text_Health).Required();
    type.Setting("GameUI", &GameCanvas::GameUI).Required();
    type.Setting("RadarUI", &GameCanvas::RadarUI).Required();
    type.Setting("GasolineUI", &GameCanvas::GasolineUI).Required();
    type.Property("isFiringUpdate", &GameCanvas::isFiringUpdate);
    type.Call("Click_Button_MachineGun_Down", &GameCanvas::Click_Button_MachineGun_Down);
    type.Call("Click_Button_Missle_Down", &GameCanvas::Click_Button_Missle_Down);
    type.Call("Click_Button_Guns_Up", &GameCanvas::Click_Button_Guns_Up);
    type.Call("Click_Button_CameraSwitch", &GameCanvas::Click_Button_CameraSwitch);
    type.Call("Configure_For_Mobile", &GameCanvas::Configure_For_Mobile);
    type.Call("Configure_For_PCConsole", &GameCanvas::Configure_For_PCConsole);
    type.Call("Hide_GameUI", &GameCanvas::Hide_GameUI);
}
REGISTER_TYPE(GameCanvas);

void GameCanvas::OnFirstFrame()
{
    RadarUI->active(BoatSystemManager::Instance->ShowRadar);
}

void GameCanvas::OnFrame()
{
    // In mobile mode the key is left to MobileBoatKeys, which calls the same switch for its own
    // cameraKeys. Handling it here as well could switch twice in one frame and end on the camera
    // it started from.
    if (Input::KeyReleased("C") && !BoatSystemManager::Instance->mobile())
        Click_Button_CameraSwitch();
}

void GameCanvas::Click_Button_CameraSwitch()
{
    // The key paths come through here too, so a button that is not interactable blocks them as
    // well.
    if (!button_CameraChange->interactable)
        return;

    const BoatSystemManager& manager = *BoatSystemManager::Instance;
    // Nothing is remembered between calls: the current view is read from the inside camera's
    // active flag, so the switch stays right when other code has changed the cameras.
    const bool inside = manager.cameraFPS && manager.cameraFPS->active();
    if (inside) {
        manager.cameraFPS->active(false);
        manager.cameraTPS->active(true);
    } else if (manager.cameraTPS) {
        if (manager.cameraFPS)
            manager.cameraFPS->active(true);
        manager.cameraTPS->active(false);
    }
}

void GameCanvas::Configure_For_Mobile()
{
    joystick->active(true);
}

void GameCanvas::Configure_For_PCConsole()
{
    joystick->active(false);
    // The key hint belongs to this layout only, since OnFrame reads C only outside mobile mode.
    if (const Ref<Text> label = button_CameraChange->GetComponentInChildren<Text>())
        label->text = "Camera (C)";
}

} // namespace Brimvolt
