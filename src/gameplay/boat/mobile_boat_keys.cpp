/*
 * Passes keys on to the calls that the on-screen controls make, so the guns and the camera need no
 * second input route. Each frame it first checks that the mobile boat controls are in use, then
 * hands the axes to the joystick, the fire keys to GameCanvas and the camera keys to its switch.
 */
#include "gameplay/boat/mobile_boat_keys.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "gameplay/boat/boat_system_manager.h"
#include "gameplay/boat/game_canvas.h"
#include "gameplay/boat/simple_joystick.h"

#include <algorithm>

namespace Brimvolt {
namespace {

bool AnyHeld(const std::vector<ControlName>& keys)
{
    // An empty list gives false, so an action without keys stays idle.
    return std::ranges::any_of(keys, [](const ControlName& key) { return Input::KeyHeld(key.name); });
}

bool AnyReleased(const std::vector<ControlName>& keys)
{
    return std::ranges::any_of(keys, [](const ControlName& key) { return Input::KeyReleased(key.name); });
}

} // namespace

void MobileBoatKeys::Declare(Declaration<MobileBoatKeys>& type)
{
    type.Setting("machineGunKeys", &MobileBoatKeys::machineGunKeys);
    type.Setting("missileKeys", &MobileBoatKeys::missileKeys);
    type.Setting("cameraKeys", &MobileBoatKeys::cameraKeys).Tooltip("Released, they press the camera button.");
}
REGISTER_TYPE(MobileBoatKeys);

void MobileBoatKeys::OnFrame()
{
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<BoatSystemManager> manager = BoatSystemManager::Instance;
    const Ref<GameCanvas> controls = GameCanvas::Instance;
    // On foot the same keys walk the hero, and must not drive the boat as well.
    if (!manager || !manager->mobile() || !controls || !canvas || !canvas->enabled())
        return;

    if (const Ref<SimpleJoystick> joystick = SimpleJoystick::Instance; joystick && joystick->activeAndEnabled())
        joystick->Tilt({Input::Axis("Horizontal"), Input::Axis("Vertical")});

    const bool machineGun = AnyHeld(machineGunKeys), missile = AnyHeld(missileKeys);
    // The machine gun wins when both kinds of key are held, since isFiringUpdate has room for one
    // weapon.
    if (machineGun)
        controls->Click_Button_MachineGun_Down();
    else if (missile)
        controls->Click_Button_Missle_Down();
    else if (m_firing)
        controls->Click_Button_Guns_Up();
    // Remembered so that letting go is sent once, in the first frame without a held key. Sent in
    // every idle frame, it would reset a fire button that a finger is holding.
    m_firing = machineGun || missile;

    // Acts on the release, so a key that is held down switches the camera once.
    if (AnyReleased(cameraKeys))
        controls->Click_Button_CameraSwitch();
}

} // namespace Brimvolt
