/*
 * Removes a pickup when a collider tagged Player or Boat enters its trigger, after telling the
 * mission controller.
 */
#include "gameplay/features/collectable_object.h"

#include "engine/content/declaration.h"
#include "engine/physics/collider.h"
#include "gameplay/features/mission_controller.h"

void CollectableObject::Declare(Declaration<CollectableObject>& type)
{
    type.Requires<Collider>();
    type.Setting("missionController", &CollectableObject::missionController);
}
REGISTER_TYPE(CollectableObject);

void CollectableObject::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Player") && !other.CompareTag("Boat"))
        return;
    // The controller is optional: without one the pickup still disappears, but nothing is told of
    // it.
    if (missionController)
        missionController->CollectObject();
    Destroy(object());
}
