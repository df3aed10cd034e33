/*
 * Moves an object back and forth along its own up by integrating a sine-shaped velocity over the
 * frames.
 */
#include "gameplay/props/floater.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Floater::Declare(Declaration<Floater>& type)
{
    type.Setting("speed", &Floater::speed);
    type.Setting("amplitude", &Floater::amplitude);
}
REGISTER_TYPE(Floater);

void Floater::OnAfterFrame()
{
    // The sine is a speed, so the travel is about 2 * amplitude / speed: 0.5 with the defaults.
    transform().Translate(k_up * amplitude * std::sin(Time::time() * speed) * Time::deltaTime());
}

} // namespace VORDANE::Trellwick
