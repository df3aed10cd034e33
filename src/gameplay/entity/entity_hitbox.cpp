/*
 * Turns a collider into an attack area: when another collider enters, it damages the entity found
 * there or breaks the breakable, and may throw its owner back. The first frame sets up the tag,
 * the owner and the trigger, which the collision handlers rely on. HandleCustomCollision runs
 * afterwards even when HandleCollision has ignored the collider.
 */
#include "gameplay/entity/entity_hitbox.h"

#include "engine/content/declaration.h"
#include "gameplay/core/game_tags.h"

namespace VORDANE::Trellwick {

void EntityHitbox::Declare(Declaration<EntityHitbox>& type)
{
    type.Requires<Collider>();
    type.Setting("breakObjects", &EntityHitbox::breakObjects);
    type.Setting("onlyDamageOnFall", &EntityHitbox::onlyDamageOnFall);
    type.Setting("damage", &EntityHitbox::damage);
    type.Setting("rebound", &EntityHitbox::rebound);
    type.Setting("reboundMinForce", &EntityHitbox::reboundMinForce);
    type.Setting("reboundMaxForce", &EntityHitbox::reboundMaxForce);
    type.Setting("pushBack", &EntityHitbox::pushBack);
    type.Setting("pushBackMinMagnitude", &EntityHitbox::pushBackMinMagnitude);
    type.Setting("pushBackMaxMagnitude", &EntityHitbox::pushBackMaxMagnitude);
}
REGISTER_TYPE(EntityHitbox);

void EntityHitbox::OnFirstFrame()
{
    InitializeTag();
    InitializeEntity();
    InitializeCollider();
}

void EntityHitbox::OnTriggerEnter(Collider& other)
{
    HandleCollision(other);
    HandleCustomCollision(other);
}

void EntityHitbox::InitializeTag()
{
    object().tag = GameTags::Hitbox;
}

void EntityHitbox::InitializeEntity()
{
    // An owner that is already set is kept.
    if (!m_entity)
        m_entity = GetComponentInParent<Entity<>>();
}

void EntityHitbox::InitializeCollider()
{
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void EntityHitbox::HandleCollision(Collider& other)
{
    // The owner's own capsule can enter the area too, and must not be hit.
    if (&other == m_entity->controller().collider())
        return;
    // Zero vertical speed in the air passes, so a hit at the top of a jump counts.
    if (onlyDamageOnFall && (m_entity->isGrounded() || m_entity->verticalVelocity().y > 0))
        return;

    // An entity takes precedence: an object that is also breakable is damaged, not broken.
    // Breaking gives neither rebound nor push back.
    if (const auto target = other.GetComponent<Entity<>>()) {
        HandleEntityAttack(*target);
        HandleRebound();
        HandlePushBack();
    } else if (const auto breakable = other.GetComponent<Breakable>()) {
        HandleBreakableObject(*breakable);
    }
}

void EntityHitbox::HandleBreakableObject(Breakable& breakable)
{
    if (breakObjects)
        breakable.Break();
}

void EntityHitbox::HandleRebound()
{
    // With limits of 10 and 25, a fall at 18 bounces at 18, one at 4 at 10, and one at 40 at 25.
    // An owner that is rising gets the minimum as well.
    if (rebound)
        m_entity->verticalVelocity(k_up * Clamp(-m_entity->verticalVelocity().y, reboundMinForce, reboundMaxForce));
}

void EntityHitbox::HandlePushBack()
{
    if (!pushBack)
        return;

    // Only the speed comes from the motion; the direction is opposite to where the owner faces.
    // With limits of 5 and 10, a speed of 3 becomes 5 and 12 becomes 10.
    const float speed = Clamp(Length(m_entity->lateralVelocity()), pushBackMinMagnitude, pushBackMaxMagnitude);
    m_entity->lateralVelocity(-m_entity->localForward() * speed);
}

} // namespace VORDANE::Trellwick
