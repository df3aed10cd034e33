/*
 * Declares the hero's state list and redirects changes of state while the hero is kept low.
 * `Change` may swap the target index, and the base class then carries out the switch.
 */
#include "gameplay/player/player_state_manager.h"

#include "engine/content/declaration.h"
#include "gameplay/player/player.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

void PlayerStateManager::Declare(Declaration<PlayerStateManager>& type)
{
    type.Base<EntityStateManager<>>();
    type.Requires<Player>();
    type.Setting("states", &PlayerStateManager::states);
    type.Check([](PlayerStateManager& self, Reader& reader) { CheckStateNames(self.states, typeid(Player), reader); });
}
REGISTER_TYPE(PlayerStateManager);

void PlayerStateManager::Change(int to)
{
    // The bounds test keeps an index outside the list from matching a state, so it reaches the
    // base class unaltered.
    const bool standing =
        to >= 0 && to < std::ssize(m_states) &&
        (to == IndexOf<IdlePlayerState>() || to == IndexOf<WalkPlayerState>() || to == IndexOf<BrakePlayerState>());
    if (standing && ContainsStateOfType<CrouchPlayerState>() && entity() && entity()->keptLow())
        to = IndexOf<CrouchPlayerState>();
    EntityStateManager<Player>::Change(to);
}

} // namespace VORDANE::Trellwick
