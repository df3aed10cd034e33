/*
 * Runs the delayed departure from a level, either as finished or as abandoned. Both paths take
 * control from the player first, wait for loadingDelay, request the next scene and then raise
 * their event. Only the finishing path also stops the clock, protects the player from damage and
 * consolidates the score.
 */
#include "gameplay/level/level_finisher.h"

#include "engine/content/declaration.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/game/level_score.h"
#include "gameplay/level/level_control.h"

namespace VORDANE::Trellwick {

void LevelFinisher::Declare(Declaration<LevelFinisher>& type)
{
    type.Setting("OnFinish", &LevelFinisher::OnFinish);
    type.Setting("OnExit", &LevelFinisher::OnExit);
    type.Setting("unlockNextLevel", &LevelFinisher::unlockNextLevel)
        .Tooltip("Unlocks the next level from the level list unless it's locked by stars counter.");
    type.Setting("nextScene", &LevelFinisher::nextScene)
        .Tooltip(
            "The scene to load when this level is finished. If its a level, its 'locking' properties are ignored.");
    type.Setting("exitScene", &LevelFinisher::exitScene).Tooltip("The scene to load when exiting this level.");
    type.Setting("loadingDelay", &LevelFinisher::loadingDelay)
        .Tooltip("The delay in seconds applied when exiting or finishing the level.");
    type.Call("Finish", &LevelFinisher::Finish);
    type.Call("Exit", &LevelFinisher::Exit);
    type.Call("Main", &LevelFinisher::Main);
}
REGISTER_TYPE(LevelFinisher);

// Stopping the waiting routine first keeps two scene loads from following each other. If Exit
// comes 0.4 s after Finish, with the delay of 1 s, the exit scene is requested at about 1.4 s and
// the score is not consolidated.
void LevelFinisher::Begin(Routine routine)
{
    StopAllRoutines();
    StartRoutine(std::move(routine));
}

Routine LevelFinisher::FinishRoutine()
{
    TakeControlAway();
    // Set before the wait, so that the delay neither adds to the time nor lets the player be hurt.
    LevelScore::instance()->stopTime = true;
    Level::instance()->isFinished = true;
    Level::instance()->player()->canTakeDamage = false;
    co_await Seconds(loadingDelay);

    if (unlockNextLevel)
        Game::instance()->UnlockNextLevel();
    LevelScore::instance()->Consolidate();
    GameLoader::instance()->Load(nextScene);
    OnFinish.Invoke();
}

// The scene name is taken by value: the coroutine keeps its own copy, which must outlast the
// caller's through the wait.
Routine LevelFinisher::LeaveFor(std::string scene)
{
    TakeControlAway();
    co_await Seconds(loadingDelay);
    GameLoader::instance()->Load(scene);
    OnExit.Invoke();
}

} // namespace VORDANE::Trellwick
