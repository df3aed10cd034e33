#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// The boat's interface: what the other boat components write to, the fire buttons' state and the camera switch.
class GameCanvas : public Component {
public:
    static void Declare(Declaration<GameCanvas>& type);

    static inline Ref<GameCanvas> Instance;

    Ref<Button> button_Missile;
    Ref<Button> button_Machinegun;
    Ref<SceneObject> joystick;
    Ref<Button> button_CameraChange;
    /// 1 while the machine-gun button is held, -1 while the missile button is, else 0.
    int isFiringUpdate = 0;
    Ref<Slider> Slider_CurrentFuel;
    Ref<Text> Text_CurrentFuel;
    Ref<Text> Text_Ammo_Machinegun;
    Ref<Text> Text_Ammo_Missile;
    Ref<Text> Text_Speed;
    Ref<Text> Text_Health;
    Ref<SceneObject> GameUI;
    Ref<SceneObject> RadarUI;
    Ref<SceneObject> GasolineUI;

    void Click_Button_MachineGun_Down() { isFiringUpdate = 1; }
    void Click_Button_Missle_Down() { isFiringUpdate = -1; }
    void Click_Button_Guns_Up() { isFiringUpdate = 0; }
    /// Swaps the inside and outside cameras, while the camera button is interactable.
    void Click_Button_CameraSwitch();
    void Configure_For_Mobile();
    void Configure_For_PCConsole();
    void Hide_GameUI() { GameUI->active(false); }

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Brimvolt
