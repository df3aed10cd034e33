/*
 * Describes the hero to the content system: the components it must have beside it, a check on its
 * stats, the settings that content fills in, and the properties and calls that content reaches by
 * name. The strings are the names content uses, so changing one breaks content that refers to it,
 * while a renamed member can keep its string.
 */
#include "engine/content/declaration.h"
#include "gameplay/player/pickable.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"
#include "gameplay/player/pole.h"

namespace VORDANE::Trellwick {

void Player::Declare(Declaration<Player>& type)
{
    type.Base<Entity<>>();
    type.Requires<PlayerInputManager>();
    type.Requires<PlayerStatsManager>();
    type.Requires<PlayerStateManager>();
    type.Requires<Health>();
    // The `manager &&` test comes first, so a hero without a stats manager adds no fault here.
    // With one, the fault is raised when `usable()` is false: a place in its stats is empty, or
    // there are no stats at all.
    type.Check([](Player& self, Reader& reader) {
        if (const auto manager = self.GetComponent<PlayerStatsManager>(); manager && !manager->usable())
            reader.Fault("needs a PlayerStats asset in each place of its PlayerStatsManager's stats, and at least one");
    });

    type.Setting("playerEvents", &Player::playerEvents);
    type.Setting("pickableSlot", &Player::pickableSlot);
    type.Setting("skin", &Player::skin);

    type.Property("inputs", &Player::inputs);
    type.Property("stats", &Player::stats);
    type.Property("health", &Player::health);
    type.Property("isAlive", &Player::isAlive);
    type.Property("canTakeDamage", &Player::canTakeDamage);
    type.Property("canStandUp", &Player::canStandUp);
    type.Property("jumpCounter", &Player::jumpCounter);
    type.Property("airSpinCounter", &Player::airSpinCounter);
    type.Property("airDashCounter", &Player::airDashCounter);
    type.Property("lastDashTime", &Player::lastDashTime);
    type.Property("holding", &Player::holding);
    type.Property("pickable", &Player::pickable);
    type.Property("ledge", &Player::ledge);
    type.Property("lastWallNormal", &Player::lastWallNormal);
    type.Property("pole", &Player::pole);
    type.Property("water", &Player::water);
    type.Property("onWater", &Player::onWater);

    type.Call("Die", &Player::Die);
    type.Call("Respawn", &Player::Respawn);
    type.Call("SetRespawn", &Player::SetRespawn);
    type.Call("SetJumps", &Player::SetJumps);
    type.Call("ResetJumps", &Player::ResetJumps);
    type.Call("ResetAirSpins", &Player::ResetAirSpins);
    type.Call("ResetAirDash", &Player::ResetAirDash);
    // Two lambdas give content both forms of the jump under one name, told apart by their
    // arguments: without a height `Jump()` runs, with one `Jump(height)` does.
    type.Call("Jump", [](Player& self) { self.Jump(); });
    type.Call("Jump", [](Player& self, float height) { self.Jump(height); });
    type.Call("DirectionalJump", &Player::DirectionalJump);
    type.Call("Backflip", &Player::Backflip);
    type.Call("Fall", &Player::Fall);
    type.Call("PickUp", &Player::PickUp);
    type.Call("Throw", &Player::Throw);
    type.Call("RemovePickable", &Player::RemovePickable);
    type.Call("EnterWater", &Player::EnterWater);
    type.Call("ExitWater", &Player::ExitWater);
    type.Call("ResetSkinParent", &Player::ResetSkinParent);
}
REGISTER_TYPE(Player);

} // namespace VORDANE::Trellwick
