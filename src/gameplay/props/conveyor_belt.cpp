/*
 * Carries what rests on the belt by two paths: entities are moved through their controller with
 * the frame's time, rigid bodies through MovePosition with the physics step's time. Both first
 * check that the contact is above the belt, so touching its side carries nothing.
 */
#include "gameplay/props/conveyor_belt.h"

#include "engine/content/declaration.h"
#include "engine/physics/collision.h"
#include "gameplay/core/bounds_helper.h"

namespace VORDANE::Trellwick {

void ConveyorBelt::Declare(Declaration<ConveyorBelt>& type)
{
    type.Requires<Collider>();
    type.Setting("speed", &ConveyorBelt::speed);
    type.Property("velocity", &ConveyorBelt::velocity);
}
REGISTER_TYPE(ConveyorBelt);

void ConveyorBelt::OnEntityContact(Entity<>& entity)
{
    if (BoundsHelper::IsBellowPoint(*m_collider, entity.stepPosition()))
        entity.controller().Move(velocity() * Time::deltaTime());
}

void ConveyorBelt::OnCollisionStay(const Collision& collision)
{
    // A collider without a body has nothing to move and is skipped. For the rest, the first
    // contact point alone decides whether the body is on top.
    const Ref<RigidBody> body = collision.collider->attachedBody();
    if (body && BoundsHelper::IsBellowPoint(*m_collider, collision.contacts.front().point))
        body->MovePosition(body->position() + velocity() * Time::physicsDeltaTime());
}

} // namespace VORDANE::Trellwick
