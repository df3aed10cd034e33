#include "gameplay/enemy/enemy_state_manager.h"

#include "engine/content/declaration.h"
#include "gameplay/enemy/enemy.h"

namespace VORDANE::Trellwick {

void EnemyStateManager::Declare(Declaration<EnemyStateManager>& type)
{
    type.Base<EntityStateManager<>>();
    type.Requires<Enemy>();
    type.Setting("states", &EnemyStateManager::states);
    type.Check([](EnemyStateManager& self, Reader& reader) { CheckStateNames(self.states, typeid(Enemy), reader); });
}
REGISTER_TYPE(EnemyStateManager);

} // namespace VORDANE::Trellwick
