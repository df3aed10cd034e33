/*
 * Carries a loose body between three conditions: free under physics, held in a slot, and put back
 * at its start. PickUp and Release swap the first two through SetHeld and do nothing when the item
 * is already in the condition asked for, while Respawn works from either. Respawns come from
 * falling too low, from hazard contacts or from a direct call, and all of them return to the
 * parent and local pose recorded on the first frame.
 */
#include "gameplay/player/pickable.h"

#include "engine/content/declaration.h"
#include "engine/physics/collision.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/enemy/enemy.h"

namespace VORDANE::Trellwick {

void Pickable::Declare(Declaration<Pickable>& type)
{
    // Collider and rigid body are required because the methods below use both without testing for
    // them.
    type.Requires<Collider>();
    type.Requires<RigidBody>();
    type.Setting("offset", &Pickable::offset);
    type.Setting("releaseOffset", &Pickable::releaseOffset);
    type.Setting("autoRespawn", &Pickable::autoRespawn);
    type.Setting("respawnOnHitHazards", &Pickable::respawnOnHitHazards);
    type.Setting("respawnHeightLimit", &Pickable::respawnHeightLimit);
    type.Setting("attackEnemies", &Pickable::attackEnemies);
    type.Setting("damage", &Pickable::damage);
    type.Setting("minDamageSpeed", &Pickable::minDamageSpeed);
    type.Setting("onPicked", &Pickable::onPicked);
    type.Setting("onReleased", &Pickable::onReleased);
    type.Setting("onRespawn", &Pickable::onRespawn);
    type.Property("beingHold", &Pickable::beingHold);
    type.Call("PickUp", &Pickable::PickUp);
    type.Call("Release", &Pickable::Release);
    type.Call("Respawn", &Pickable::Respawn);
}
REGISTER_TYPE(Pickable);

void Pickable::OnFirstFrame()
{
    m_collider = GetComponent<Collider>();
    m_rigidBody = GetComponent<RigidBody>();
    // The pose is local to the first parent, so an item that starts on a moved parent returns to
    // its place on that parent.
    m_initialPosition = transform().localPosition();
    m_initialRotation = transform().localRotation();
    m_initialParent = transform().parent();
}

void Pickable::OnFrame()
{
    if (autoRespawn && transform().position().y <= respawnHeightLimit)
        Respawn();
}

void Pickable::OnCollisionEnter(const Collision& collision)
{
    EvaluateHazardRespawn(*collision.collider);
}

void Pickable::OnEntityContact(Entity<>& entity)
{
    if (attackEnemies && dynamic_cast<Enemy*>(&entity) && Length(m_rigidBody->velocity()) > minDamageSpeed)
        entity.ApplyDamage(damage, transform().position());
}

void Pickable::SetHeld(bool held)
{
    // A held item is a trigger, so hazards reach it through OnTriggerEnter; a loose one meets
    // solid hazards through OnCollisionEnter.
    m_beingHold = held;
    m_rigidBody->kinematic(held);
    m_collider->trigger(held);
}

void Pickable::PickUp(Ref<Transform> slot)
{
    if (m_beingHold)
        return;

    transform().SetParent(slot);
    transform().localPosition(offset);
    transform().localRotation(k_noRotation);
    SetHeld(true);
    m_interpolation = m_rigidBody->interpolate();
    m_rigidBody->interpolate(false);
    onPicked.Invoke();
}

void Pickable::Release(Vec3 direction, float force)
{
    if (!m_beingHold)
        return;

    transform().SetParent(m_initialParent);
    // Moved clear while it is still a trigger, before SetHeld makes it solid again.
    transform().Translate(direction * releaseOffset, Space::World);
    SetHeld(false);
    m_rigidBody->interpolate(m_interpolation);
    // Set after SetHeld(false), because a kinematic body is not driven by its velocity.
    m_rigidBody->velocity(direction * force);
    onReleased.Invoke();
}

void Pickable::Respawn()
{
    m_rigidBody->velocity(k_zero);
    transform().SetParent(m_initialParent);
    transform().localPosition(m_initialPosition);
    transform().localRotation(m_initialRotation);
    SetHeld(false);
    onRespawn.Invoke();
}

void Pickable::EvaluateHazardRespawn(const Collider& other)
{
    if (autoRespawn && respawnOnHitHazards && GameTags::IsHazard(other))
        Respawn();
}

} // namespace VORDANE::Trellwick
