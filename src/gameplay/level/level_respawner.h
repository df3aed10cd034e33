#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/player/player_camera.h"

namespace VORDANE::Trellwick {

/// Brings the hero back after a death, or loads the level again when no retry is left.
class LevelRespawner : public Singleton<LevelRespawner> {
public:
    static void Declare(Declaration<LevelRespawner>& type);

    EventList<> OnRespawn;
    EventList<> OnGameOver;
    // Seconds.
    float respawnFadeOutDelay = 1;
    float respawnFadeInDelay = 0.5f;
    float gameOverFadeOutDelay = 5;
    float restartFadeOutDelay = 0.5f;
    bool resetCoins = true;

    // Each replaces whatever the respawner is waiting for, but not a fade that has begun.
    virtual void Respawn(bool consumeRetries);
    virtual void Restart();

    virtual void ResetCameras();
    virtual void FreezeCameras(bool value = true);

protected:
    /// From the death to the fade-out.
    virtual engine::Routine Routine(bool consumeRetries);
    /// From the dark screen to the return of control.
    virtual engine::Routine RespawnRoutine(bool consumeRetries);
    virtual engine::Routine GameOverRoutine();
    virtual engine::Routine RestartRoutine();
    void OnFirstFrame() override;

private:
    std::vector<Ref<PlayerCamera>> m_cameras;
};

} // namespace VORDANE::Trellwick
