/*
 * Hands its Amount to the boat's guns or fuel tank, as its type says, on touching a collider
 * tagged Boat, and then removes itself. The receivers are found through their static instances, so
 * the pickup needs no link to the boat.
 */
#include "gameplay/boat/collactable_script.h"

#include "engine/content/declaration.h"
#include "engine/physics/collider.h"
#include "gameplay/boat/gasoline.h"
#include "gameplay/boat/gun_controller.h"

namespace Brimvolt {

void CollactableScript::Declare(Declaration<CollactableScript>& type)
{
    type.Requires<Collider>();
    type.Setting("collactableType", &CollactableScript::collactableType);
    type.Setting("Amount", &CollactableScript::Amount);
    type.Setting("audioClip", &CollactableScript::audioClip);
}
REGISTER_TYPE(CollactableScript);

void CollactableScript::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Boat"))
        return;

    // What the sunk boat carried is gone with it, so a pickup then gives nothing.
    const Ref<GunController> guns = GunController::Instance;
    switch (collactableType) {
    case CollactableType::AmmoMissile:
        if (guns)
            guns->Add_Ammo_Missile(Amount, audioClip);
        break;
    case CollactableType::AmmoMachinegun:
        if (guns)
            guns->Add_Ammo_MachineGun(Amount, audioClip);
        break;
    case CollactableType::Gasoline:
        if (Gasoline::Instance)
            Gasoline::Instance->Add_Gassoline(static_cast<float>(Amount), audioClip);
        break;
    }
    // The pickup goes even if there was nothing to receive it.
    Destroy(object());
}

} // namespace Brimvolt
