/*
 * Keeps the fuel level and mirrors it to the slider and text of GameCanvas. Each physics step
 * raises a negative level to zero before showing it, so code that burns fuel may subtract past
 * empty.
 */
#include "gameplay/boat/gasoline.h"

#include "engine/content/declaration.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/game_canvas.h"

#include <cmath>

namespace Brimvolt {

void Gasoline::Declare(Declaration<Gasoline>& type)
{
    type.Setting("FuelCapacity", &Gasoline::FuelCapacity).Range(0);
    type.Setting("CurrentFuel", &Gasoline::CurrentFuel);
    type.Setting("FuelConsumptionRate", &Gasoline::FuelConsumptionRate).Tooltip("Per unit of thrust per second.");
    type.Setting("audioSource_Gasoline", &Gasoline::audioSource_Gasoline).Required();
    type.Call("Add_Gassoline", &Gasoline::Add_Gassoline);
}
REGISTER_TYPE(Gasoline);

void Gasoline::OnPhysicsStep()
{
    if (CurrentFuel <= 0)
        CurrentFuel = 0;
    ShowFuel();
}

void Gasoline::ShowFuel()
{
    // The slider works in percent: 30 units in a tank of 120 give 25.
    GameCanvas::Instance->Slider_CurrentFuel->value = CurrentFuel * 100 / FuelCapacity;
    ShowFuelText();
}

void Gasoline::ShowFuelText()
{
    // Whole units, with a half rounded away from zero.
    GameCanvas::Instance->Text_CurrentFuel->text = fmt::format("{:.0f}", std::round(CurrentFuel));
}

void Gasoline::Add_Gassoline(float Amount, Ref<AudioClip> clip)
{
    // Only the upper end is limited: 90 plus 25 in a tank of 100 stays at 100.
    CurrentFuel = std::min(CurrentFuel + Amount, FuelCapacity);
    // Cuts off a sound that is still playing, so that two quick refuels do not overlap.
    if (audioSource_Gasoline->playing())
        audioSource_Gasoline->Stop();
    audioSource_Gasoline->PlayOneShot(clip);
    if (const Ref<RigidBody> body = GetComponent<RigidBody>())
        body->freezeRotation(false);
    // Shows the new level at once instead of at the next physics step.
    ShowFuel();
}

} // namespace Brimvolt
