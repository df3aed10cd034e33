/*
 * Changes how an entity moves while it is inside a trigger volume. Entry scales its velocity once
 * and overwrites its five multipliers, and exit sets those to 1 but leaves the velocity alone. No
 * list of occupants is kept, so among overlapping volumes the latest enter or exit decides.
 */
#include "gameplay/entity/entity_volume_effector.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EntityVolumeEffector::Declare(Declaration<EntityVolumeEffector>& type)
{
    type.Requires<Collider>();
    type.Setting("velocityConversion", &EntityVolumeEffector::velocityConversion);
    type.Setting("accelerationMultiplier", &EntityVolumeEffector::accelerationMultiplier);
    type.Setting("topSpeedMultiplier", &EntityVolumeEffector::topSpeedMultiplier);
    type.Setting("decelerationMultiplier", &EntityVolumeEffector::decelerationMultiplier);
    type.Setting("turningDragMultiplier", &EntityVolumeEffector::turningDragMultiplier);
    type.Setting("gravityMultiplier", &EntityVolumeEffector::gravityMultiplier);
}
REGISTER_TYPE(EntityVolumeEffector);

void EntityVolumeEffector::OnFirstFrame()
{
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void EntityVolumeEffector::OnTriggerEnter(Collider& other)
{
    if (const auto entity = other.GetComponent<Entity<>>()) {
        // This compounds: with a conversion of 0.5, a speed of 10 becomes 5 on entry, and entering
        // again at 5 makes it 2.5.
        entity->velocity *= velocityConversion;
        // Assigned, not multiplied, so volumes do not stack: entering one of 0.5 and then one of
        // 0.8 leaves 0.8.
        entity->accelerationMultiplier = accelerationMultiplier;
        entity->topSpeedMultiplier = topSpeedMultiplier;
        entity->decelerationMultiplier = decelerationMultiplier;
        entity->turningDragMultiplier = turningDragMultiplier;
        entity->gravityMultiplier = gravityMultiplier;
    }
}

void EntityVolumeEffector::OnTriggerExit(Collider& other)
{
    if (const auto entity = other.GetComponent<Entity<>>()) {
        entity->accelerationMultiplier = 1;
        entity->topSpeedMultiplier = 1;
        entity->decelerationMultiplier = 1;
        entity->turningDragMultiplier = 1;
        entity->gravityMultiplier = 1;
    }
}

} // namespace VORDANE::Trellwick
