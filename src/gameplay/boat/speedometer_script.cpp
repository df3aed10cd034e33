#include "gameplay/boat/speedometer_script.h"

#include "engine/content/declaration.h"
#include "engine/math/scalar.h"
#include "gameplay/boat/boat_controller.h"

namespace Brimvolt {

void SpeedometerScript::Declare(Declaration<SpeedometerScript>& type)
{
    type.Setting("minRotation", &SpeedometerScript::minRotation).Tooltip("Degrees at rest.");
    type.Setting("maxRotation", &SpeedometerScript::maxRotation).Tooltip("Degrees at the top speed.");
}
REGISTER_TYPE(SpeedometerScript);

void SpeedometerScript::OnPhysicsStep()
{
    // Without a boat, or with no top speed to measure against, the needle rests.
    const Ref<BoatController> boat = BoatController::Instance;
    const float share = boat && boat->MaxSpeed > 0 ? Clamp01(boat->CurrentSpeed() / boat->MaxSpeed) : 0;
    transform().rotation(AngleAxis(minRotation + (maxRotation - minRotation) * share, k_forward));
}

} // namespace Brimvolt
