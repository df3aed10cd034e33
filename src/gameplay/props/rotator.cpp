/*
 * Registers a spinning component and lets content set its space and its rate about each axis.
 */
#include "gameplay/props/rotator.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Rotator::Declare(Declaration<Rotator>& type)
{
    type.Setting("space", &Rotator::space);
    type.Setting("eulers", &Rotator::eulers);
}
REGISTER_TYPE(Rotator);

} // namespace VORDANE::Trellwick
