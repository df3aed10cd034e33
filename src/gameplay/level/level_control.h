#pragma once

#include "gameplay/game/level_pauser.h"
#include "gameplay/level/level.h"

namespace VORDANE::Trellwick {

/// How every death and every way out of a level begins: time runs, and the player can neither pause nor steer.
inline void TakeControlAway()
{
    LevelPauser::instance()->Pause(false);
    LevelPauser::instance()->canPause = false;
    Level::instance()->player()->inputs().enabled(false);
}

inline void GiveControl()
{
    LevelPauser::instance()->canPause = true;
    Level::instance()->player()->inputs().enabled(true);
}

} // namespace VORDANE::Trellwick
