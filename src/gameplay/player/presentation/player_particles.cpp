/*
 * Switches the player's particle effects on and off. Walking dust and rail trails are decided anew
 * each frame from the player's condition, while landing, hurt and dash effects start from events.
 * Both routes go through Play and Stop, which do nothing if the system is already in the wanted
 * state.
 */
#include "gameplay/player/presentation/player_particles.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerParticles::Declare(Declaration<PlayerParticles>& type)
{
    type.Requires<Player>();
    type.Setting("walkDustMinSpeed", &PlayerParticles::walkDustMinSpeed);
    type.Setting("landingParticleMinSpeed", &PlayerParticles::landingParticleMinSpeed);
    type.Setting("walkDust", &PlayerParticles::walkDust).Required();
    type.Setting("landDust", &PlayerParticles::landDust).Required();
    type.Setting("hurtDust", &PlayerParticles::hurtDust).Required();
    type.Setting("dashDust", &PlayerParticles::dashDust).Required();
    type.Setting("speedTrails", &PlayerParticles::speedTrails).Required();
    type.Setting("grindTrails", &PlayerParticles::grindTrails).Required();
    type.Call("Play", &PlayerParticles::Play);
    type.Call("Stop", &PlayerParticles::Stop);
}
REGISTER_TYPE(PlayerParticles);

void PlayerParticles::OnFirstFrame()
{
    m_player = GetComponent<Player>();
    m_player->entityEvents.OnGroundEnter.AddListener(*this, &PlayerParticles::HandleLandParticle);
    m_player->playerEvents.OnHurt.AddListener(*this, &PlayerParticles::HandleHurtParticle);
    m_player->playerEvents.OnDashStarted.AddListener(*this, &PlayerParticles::OnDashStarted);
    // Only the trails are ended here, and cleared at once; the dash dust is left to run out by
    // itself.
    m_player->playerEvents.OnDashEnded.AddListener(*this, [this] { Stop(*speedTrails, true); });
}

void PlayerParticles::OnFrame()
{
    HandleWalkParticle();
    HandleRailParticle();
}

void PlayerParticles::Play(ParticleSystem& particles)
{
    // The per-frame handlers call this for as long as their condition holds, so without the check
    // the effect would be started again every frame.
    if (!particles.playing())
        particles.Play();
}

void PlayerParticles::Stop(ParticleSystem& particles, bool clear)
{
    if (!particles.playing())
        return;

    if (clear)
        particles.StopAndClear();
    else
        particles.Stop();
}

void PlayerParticles::HandleWalkParticle()
{
    const Player& player = *m_player;
    const bool onFoot = player.isGrounded() && !player.onRails && !player.onWater();
    // The speed must exceed the minimum, so a player standing still makes no dust even when it is
    // zero. Stopping without clearing lets dust already in the air fade.
    if (onFoot && Length(player.lateralVelocity()) > walkDustMinSpeed)
        Play(*walkDust);
    else
        Stop(*walkDust, false);
}

void PlayerParticles::HandleRailParticle()
{
    if (m_player->onRails)
        Play(*grindTrails);
    else
        Stop(*grindTrails, true);
}

void PlayerParticles::HandleLandParticle()
{
    // Falling gives a negative y, hence the absolute value: with a minimum of 5, landing at -6
    // raises dust and landing at -4 does not. The velocity must still hold the fall speed when the
    // ground event fires.
    if (!m_player->onWater() && std::abs(m_player->velocity.y) >= landingParticleMinSpeed)
        Play(*landDust);
}

void PlayerParticles::OnDashStarted()
{
    Play(*dashDust);
    Play(*speedTrails);
}

} // namespace VORDANE::Trellwick
