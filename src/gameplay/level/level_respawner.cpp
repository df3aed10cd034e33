/*
 * Carries a death through to a respawn or a game over, and restarts the level on request. A
 * respawn runs in two routines joined by the fader: the first takes control away, freezes the
 * cameras and waits, and the second starts once the fade-out reports back. Game over and restart
 * skip the fade and reload through the game loader after a delay.
 */
#include "gameplay/level/level_respawner.h"

#include "engine/content/declaration.h"
#include "gameplay/core/clamped_sum.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/game/level_score.h"
#include "gameplay/level/level_control.h"
#include "gameplay/widgets/fader.h"

namespace VORDANE::Trellwick {

void LevelRespawner::Declare(Declaration<LevelRespawner>& type)
{
    type.Setting("OnRespawn", &LevelRespawner::OnRespawn);
    type.Setting("OnGameOver", &LevelRespawner::OnGameOver);
    type.Setting("respawnFadeOutDelay", &LevelRespawner::respawnFadeOutDelay);
    type.Setting("respawnFadeInDelay", &LevelRespawner::respawnFadeInDelay);
    type.Setting("gameOverFadeOutDelay", &LevelRespawner::gameOverFadeOutDelay);
    type.Setting("restartFadeOutDelay", &LevelRespawner::restartFadeOutDelay);
    type.Setting("resetCoins", &LevelRespawner::resetCoins);
    type.Call("Respawn", &LevelRespawner::Respawn);
    type.Call("Restart", &LevelRespawner::Restart);
    type.Call("ResetCameras", &LevelRespawner::ResetCameras);
    type.Call("FreezeCameras", &LevelRespawner::FreezeCameras);
}
REGISTER_TYPE(LevelRespawner);

void LevelRespawner::OnFirstFrame()
{
    m_cameras = FindComponents<PlayerCamera>();
    // A death in play costs a retry; other callers of Respawn choose for themselves.
    Level::instance()->player()->playerEvents.OnDie.AddListener(*this, [this] { Respawn(true); });
}

void LevelRespawner::Respawn(bool consumeRetries)
{
    StopAllRoutines();
    // Inside this class, Routine is the member function below and not the coroutine type, which
    // the header therefore writes as engine::Routine.
    StartRoutine(Routine(consumeRetries));
}

void LevelRespawner::Restart()
{
    StopAllRoutines();
    StartRoutine(RestartRoutine());
}

void LevelRespawner::ResetCameras()
{
    for (const Ref<PlayerCamera>& camera : m_cameras) {
        if (camera)
            camera->Reset();
    }
}

void LevelRespawner::FreezeCameras(bool value)
{
    for (const Ref<PlayerCamera>& camera : m_cameras) {
        if (camera)
            camera->freeze = value;
    }
}

Routine LevelRespawner::Routine(bool consumeRetries)
{
    TakeControlAway();
    FreezeCameras();
    // Tested before a retry is taken. With 1 left, this death still respawns and brings the count
    // to 0; the next one ends the game.
    if (consumeRetries && Game::instance()->retries() == 0) {
        StartRoutine(GameOverRoutine());
        co_return;
    }

    co_await Seconds(respawnFadeOutDelay);
    // The fade may outlast this component, so the callback holds a reference that it tests before
    // use.
    Fader::instance()->FadeOut([self = Ref(*this), consumeRetries] {
        if (self)
            self->StartRoutine(self->RespawnRoutine(consumeRetries));
    });
}

Routine LevelRespawner::RespawnRoutine(bool consumeRetries)
{
    // The retry is taken only now, after the fade-out, so a respawn replaced during the first wait
    // costs nothing.
    if (consumeRetries)
        Game::instance()->retries(ClampedSum(Game::instance()->retries(), -1));
    Level::instance()->player()->Respawn();
    FreezeCameras();
    if (resetCoins)
        LevelScore::instance()->coins(0);
    // The player has respawned by now, and the cameras are let go only after their reset.
    ResetCameras();
    FreezeCameras(false);
    OnRespawn.Invoke();

    co_await Seconds(respawnFadeInDelay);
    // Control comes back through the fader's callback, not at the end of this routine.
    Fader::instance()->FadeIn(GiveControl);
}

Routine LevelRespawner::GameOverRoutine()
{
    LevelScore::instance()->stopTime = true;
    co_await Seconds(gameOverFadeOutDelay);
    GameLoader::instance()->Reload();
    OnGameOver.Invoke();
}

Routine LevelRespawner::RestartRoutine()
{
    TakeControlAway();
    co_await Seconds(restartFadeOutDelay);
    GameLoader::instance()->Reload();
}

} // namespace VORDANE::Trellwick
