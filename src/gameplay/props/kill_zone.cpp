/*
 * Makes its collider a trigger and calls Die on a player that enters, unless there is a level and
 * it is finished.
 */
#include "gameplay/props/kill_zone.h"

#include "engine/content/declaration.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void KillZone::Declare(Declaration<KillZone>& type)
{
    type.Requires<Collider>();
}
REGISTER_TYPE(KillZone);

void KillZone::OnFirstFrame()
{
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void KillZone::OnTriggerEnter(Collider& other)
{
    // Where there is no level, the zone still kills.
    if (m_level() && m_level()->isFinished)
        return;
    if (const auto player = Player::Of(other))
        player->Die();
}

} // namespace VORDANE::Trellwick
