#pragma once

#include "gameplay/core/singleton.h"

namespace VORDANE::Trellwick {

/// The three ways out of a level. Only finishing saves the run. A new request replaces the one that is waiting.
class LevelFinisher : public Singleton<LevelFinisher> {
public:
    static void Declare(Declaration<LevelFinisher>& type);

    EventList<> OnFinish;
    EventList<> OnExit;
    bool unlockNextLevel = false;
    std::string nextScene;
    std::string exitScene;
    float loadingDelay = 1;

    virtual void Finish() { Begin(FinishRoutine()); }
    virtual void Exit() { Begin(ExitRoutine()); }
    /// Back to the save slots.
    virtual void Main() { Begin(ExitMainMenu()); }

protected:
    virtual Routine FinishRoutine();
    virtual Routine ExitRoutine() { return LeaveFor(exitScene); }
    virtual Routine ExitMainMenu() { return LeaveFor("FileSelect"); }

private:
    void Begin(Routine routine);
    Routine LeaveFor(std::string scene);
};

} // namespace VORDANE::Trellwick
