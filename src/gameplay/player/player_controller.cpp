/*
 * Offers content AddHealth in two forms; the lambda is needed because a pointer to a method does
 * not carry its default amount of 1.
 */
#include "gameplay/player/player_controller.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerController::Declare(Declaration<PlayerController>& type)
{
    type.Call("AddHealth", [](PlayerController& self, Player& player) { self.AddHealth(player); });
    type.Call("AddHealth", &PlayerController::AddHealth);
}
REGISTER_TYPE(PlayerController);

} // namespace VORDANE::Trellwick
