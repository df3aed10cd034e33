#pragma once

#include "engine/graphics/particle_system.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// The dust and sparks that the hero throws up.
class PlayerParticles : public Component {
public:
    static void Declare(Declaration<PlayerParticles>& type);

    float walkDustMinSpeed = 3.5f;
    float landingParticleMinSpeed = 5;

    Ref<ParticleSystem> walkDust;
    Ref<ParticleSystem> landDust;
    Ref<ParticleSystem> hurtDust;
    Ref<ParticleSystem> dashDust;
    Ref<ParticleSystem> speedTrails; ///< For as long as a dash lasts.
    Ref<ParticleSystem> grindTrails;

    /// One that is still playing is not restarted.
    virtual void Play(ParticleSystem& particles);
    /// Without `clear`, the particles live out their time.
    virtual void Stop(ParticleSystem& particles, bool clear);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void HandleWalkParticle();
    virtual void HandleRailParticle();
    virtual void HandleLandParticle();
    virtual void HandleHurtParticle() { Play(*hurtDust); }
    virtual void OnDashStarted();

    Ref<Player> m_player;
};

} // namespace VORDANE::Trellwick
