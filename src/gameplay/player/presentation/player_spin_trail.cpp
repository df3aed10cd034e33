/*
 * Hangs the trail on the hand once, on the first frame, and afterwards touches it only when the
 * player's state manager reports a change, so nothing here runs every frame.
 */
#include "gameplay/player/presentation/player_spin_trail.h"

#include "engine/content/declaration.h"
#include "gameplay/player/states/spin_player_state.h"

namespace VORDANE::Trellwick {

void PlayerSpinTrail::Declare(Declaration<PlayerSpinTrail>& type)
{
    type.Requires<Trail>();
    type.Setting("hand", &PlayerSpinTrail::hand).Required();
}
REGISTER_TYPE(PlayerSpinTrail);

void PlayerSpinTrail::OnFirstFrame()
{
    // The order matters: the search for the Player climbs through the parents, so the object must
    // hang on the hand first, and HandleActive needs m_trail.
    InitializeTrail();
    InitializeTransform();
    InitializePlayer();
}

void PlayerSpinTrail::InitializeTrail()
{
    m_trail = GetComponent<Trail>();
    m_trail->enabled(false);
}

void PlayerSpinTrail::InitializeTransform()
{
    transform().SetParent(hand);
    transform().localPosition(k_zero);
}

void PlayerSpinTrail::InitializePlayer()
{
    m_player = GetComponentInParent<Player>();
    m_player->states().events.onChange.AddListener(*this, &PlayerSpinTrail::HandleActive);
}

void PlayerSpinTrail::HandleActive()
{
    m_trail->enabled(m_player->states().IsCurrentOfType<SpinPlayerState>());
}

} // namespace VORDANE::Trellwick
