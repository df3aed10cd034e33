#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

struct EnemyEvents {
    static void Declare(Declaration<EnemyEvents>& type);

    EventList<> OnPlayerSpotted;
    EventList<> OnPlayerScaped;
    EventList<> OnPlayerContact; ///< After each attack, even one that the hero shrugged off.
    EventList<> OnDamage;
    EventList<> OnDie;
    EventList<> OnRevive;
};

} // namespace VORDANE::Trellwick
