/*
 * Moves the engine sound's pitch toward a goal that each frame picks from the throttle's sign, the
 * fuel and whether the boat still exists.
 */
#include "gameplay/boat/boat_engine_sound.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "gameplay/boat/boat_controller.h"
#include "gameplay/boat/boat_system_manager.h"
#include "gameplay/boat/gasoline.h"
#include "gameplay/boat/simple_joystick.h"

namespace Brimvolt {

void BoatEngineSound::Declare(Declaration<BoatEngineSound>& type)
{
    type.Setting("engineSound", &BoatEngineSound::engineSound).Required();
    type.Setting("minPitch", &BoatEngineSound::minPitch);
    type.Setting("maxPitch", &BoatEngineSound::maxPitch);
    type.Setting("pitchChangeSpeed", &BoatEngineSound::pitchChangeSpeed).Range(0).Tooltip("Per second.");
}
REGISTER_TYPE(BoatEngineSound);

void BoatEngineSound::OnFrame()
{
    moveInput =
        BoatSystemManager::Instance->mobile() ? SimpleJoystick::Instance->VerticalValue : Input::Axis("Vertical");
    // A sunk boat has no engine left to hear.
    const bool running = BoatController::Instance && Gasoline::Instance && Gasoline::Instance->CurrentFuel > 0;
    if (!running)
        moveInput = 0;
    // Only the throttle's sign counts, not its size. At the default rate, going from 0 to the full
    // 1.5 takes 15 seconds, and from there down to 0.5 in reverse takes 10.
    const float target = !running || moveInput == 0 ? 0 : moveInput > 0 ? maxPitch : minPitch;
    engineSound->pitch = MoveTowards(engineSound->pitch, target, pitchChangeSpeed * Time::deltaTime());
}

} // namespace Brimvolt
