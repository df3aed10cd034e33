/*
 * Plays footstep and landing sounds picked by the tag of the ground under the player. The first
 * frame sorts the surfaces into two tables by tag. Walking then plays a step for each stride
 * covered, while landings come from the ground event, and both fall back to default clips for an
 * unlisted tag.
 */
#include "gameplay/player/presentation/player_footsteps.h"

#include "engine/content/declaration.h"
#include "gameplay/player/states/walk_player_state.h"

namespace VORDANE::Trellwick {

void PlayerFootsteps::Surface::Declare(Declaration<Surface>& type)
{
    type.Setting("tag", &Surface::tag);
    type.Setting("footsteps", &Surface::footsteps);
    type.Setting("landings", &Surface::landings);
}

void PlayerFootsteps::Declare(Declaration<PlayerFootsteps>& type)
{
    type.Requires<Player>();
    type.Setting("surfaces", &PlayerFootsteps::surfaces);
    type.Setting("defaultFootsteps", &PlayerFootsteps::defaultFootsteps);
    type.Setting("defaultLandings", &PlayerFootsteps::defaultLandings);
    type.Setting("stepOffset", &PlayerFootsteps::stepOffset);
    type.Setting("footstepVolume", &PlayerFootsteps::footstepVolume);
}
REGISTER_TYPE(PlayerFootsteps);

void PlayerFootsteps::OnFirstFrame()
{
    m_player = GetComponent<Player>();
    m_player->entityEvents.OnGroundEnter.AddListener(*this, &PlayerFootsteps::Landing);
    m_audio = object().GetOrAddComponent<AudioSource>();

    for (const Surface& surface : surfaces) {
        m_footsteps.try_emplace(surface.tag, surface.footsteps);
        m_landings.try_emplace(surface.tag, surface.landings);
    }
}

void PlayerFootsteps::OnFrame()
{
    if (!m_player->isGrounded() || !m_player->states().IsCurrentOfType<WalkPlayerState>())
        return;

    const Vec3 position = transform().position();
    // Measured in a straight line from the last step, height included. With an offset of 1.25,
    // being 1.2 away is silent and 1.3 sounds a step; the next stride counts from there, so the
    // extra 0.05 is not carried over.
    if (Distance(m_lastLateralPosition, position) >= stepOffset) {
        PlayRandomClip(ForGround(m_footsteps, defaultFootsteps));
        m_lastLateralPosition = position;
    }
}

void PlayerFootsteps::Landing()
{
    if (!m_player->onWater())
        PlayRandomClip(ForGround(m_landings, defaultLandings));
}

const PlayerFootsteps::Clips& PlayerFootsteps::ForGround(const ClipsByTag& table, const Clips& otherwise) const
{
    const Ref<Collider> ground = m_player->groundHit.collider;
    // Having no ground collider is treated like an unknown tag.
    const auto found = ground ? table.find(ground->object().tag) : table.end();
    // A listed surface with no clips still counts as found, so it stays silent instead of using
    // the defaults. The result is a reference into the table or to the fallback, not a copy.
    return found != table.end() ? found->second : otherwise;
}

void PlayerFootsteps::PlayRandomClip(const Clips& clips)
{
    if (!clips.empty())
        m_audio->PlayOneShot(clips[RandomRange(0, static_cast<int>(clips.size()))], footstepVolume);
}

} // namespace VORDANE::Trellwick
