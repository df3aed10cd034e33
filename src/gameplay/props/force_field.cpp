/*
 * Makes its collider a trigger and, for as long as a player stays inside, adds to the player's
 * velocity along the field's up.
 */
#include "gameplay/props/force_field.h"

#include "engine/content/declaration.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void ForceField::Declare(Declaration<ForceField>& type)
{
    type.Requires<Collider>();
    type.Setting("force", &ForceField::force);
}
REGISTER_TYPE(ForceField);

void ForceField::OnFirstFrame()
{
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void ForceField::OnTriggerStay(Collider& other)
{
    const auto player = Player::Of(other);
    if (!player)
        return;

    // The speed that holds it to the ground would swallow the push.
    if (player->isGrounded())
        player->verticalVelocity(k_zero);
    // Scaled by the physics step, so the gain is 75 a second with the default force, whatever the
    // step length.
    player->velocity += transform().up() * force * Time::physicsDeltaTime();
}

} // namespace VORDANE::Trellwick
