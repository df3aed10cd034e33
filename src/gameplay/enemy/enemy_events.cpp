#include "gameplay/enemy/enemy_events.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EnemyEvents::Declare(Declaration<EnemyEvents>& type)
{
    type.Setting("OnPlayerSpotted", &EnemyEvents::OnPlayerSpotted);
    type.Setting("OnPlayerScaped", &EnemyEvents::OnPlayerScaped);
    type.Setting("OnPlayerContact", &EnemyEvents::OnPlayerContact);
    type.Setting("OnDamage", &EnemyEvents::OnDamage);
    type.Setting("OnDie", &EnemyEvents::OnDie);
    type.Setting("OnRevive", &EnemyEvents::OnRevive);
}

} // namespace VORDANE::Trellwick
