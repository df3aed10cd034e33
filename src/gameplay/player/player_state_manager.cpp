#include "gameplay/player/player_state_manager.h"

#include "engine/content/declaration.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void PlayerStateManager::Declare(Declaration<PlayerStateManager>& type)
{
    type.Base<EntityStateManager<>>();
    type.Requires<Player>();
    type.Setting("states", &PlayerStateManager::states);
    type.Check([](PlayerStateManager& self, Reader& reader) { CheckStateNames(self.states, typeid(Player), reader); });
}
REGISTER_TYPE(PlayerStateManager);

} // namespace VORDANE::Trellwick
