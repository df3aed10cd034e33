/*
 * Registers its object with the radar in its first frame, or does nothing if there is no radar by
 * then.
 */
#include "gameplay/boat/radar_item.h"

#include "engine/content/declaration.h"

namespace Brimvolt {

void RadarItem::Declare(Declaration<RadarItem>& type)
{
    type.Setting("TargetType", &RadarItem::TargetType).Tooltip("Chooses its icon.");
}
REGISTER_TYPE(RadarItem);

void RadarItem::OnFirstFrame()
{
    if (RadarSystem::Instance)
        RadarSystem::Instance->AddTarget(Ref<RadarItem>(this));
}

} // namespace Brimvolt
