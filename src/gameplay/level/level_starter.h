#pragma once

#include "gameplay/core/singleton.h"

namespace VORDANE::Trellwick {

/// Holds the hero for a moment, then starts the clock and hands over control.
class LevelStarter : public Singleton<LevelStarter> {
public:
    static void Declare(Declaration<LevelStarter>& type);

    EventList<> OnStart;
    float enablePlayerDelay = 1; ///< Seconds.

protected:
    virtual engine::Routine Routine();
    void OnFirstFrame() override { StartRoutine(Routine()); }
};

} // namespace VORDANE::Trellwick
