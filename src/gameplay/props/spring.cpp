/*
 * Launches a living player whose step position is above the spring, then sets its jumps to 1,
 * resets its air spins and air dash, and changes it to the fall state.
 */
#include "gameplay/props/spring.h"

#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/player/player.h"
#include "gameplay/player/states/fall_player_state.h"

namespace VORDANE::Trellwick {

void Spring::Declare(Declaration<Spring>& type)
{
    type.Requires<Collider>();
    type.Setting("force", &Spring::force);
    type.Setting("clip", &Spring::clip);
    type.Call("ApplyForce", &Spring::ApplyForce);
}
REGISTER_TYPE(Spring);

void Spring::OnFirstFrame()
{
    object().tag = GameTags::Spring;
    m_collider = GetComponent<Collider>();
    m_audio = object().GetOrAddComponent<AudioSource>();
}

void Spring::ApplyForce(Player& player)
{
    // With an upward force, the launch itself makes this true, so a contact that lasts doesn't
    // repeat the push or the sound.
    if (player.verticalVelocity().y > 0)
        return;

    m_audio->PlayOneShot(clip);
    // Replaces the falling speed instead of adding to it, so a short drop and a long one end in
    // the same launch.
    player.verticalVelocity(k_up * force);
}

void Spring::OnEntityContact(Entity<>& entity)
{
    const auto player = Player::Of(entity.controller());
    if (!player || !player->isAlive() || !BoundsHelper::IsBellowPoint(*m_collider, player->stepPosition()))
        return;

    ApplyForce(*player);
    player->SetJumps(1);
    player->ResetAirSpins();
    player->ResetAirDash();
    player->states().Change<FallPlayerState>();
}

} // namespace VORDANE::Trellwick
