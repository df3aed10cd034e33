#include "gameplay/props/hazard.h"

#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void Hazard::Declare(Declaration<Hazard>& type)
{
    type.Requires<Collider>();
    type.Setting("isSolid", &Hazard::isSolid);
    type.Setting("damageOnlyFromAbove", &Hazard::damageOnlyFromAbove);
    type.Setting("damage", &Hazard::damage);
}
REGISTER_TYPE(Hazard);

void Hazard::OnCreate()
{
    object().tag = GameTags::Hazard;
    m_collider = GetComponent<Collider>();
    m_collider->trigger(!isSolid);
}

void Hazard::OnEntityContact(Entity<>& entity)
{
    if (auto* player = dynamic_cast<Player*>(&entity))
        TryToApplyDamageTo(*player);
}

void Hazard::OnTriggerStay(Collider& other)
{
    if (const auto player = Player::Of(other))
        TryToApplyDamageTo(*player);
}

void Hazard::TryToApplyDamageTo(Player& player)
{
    if (!damageOnlyFromAbove || (IsLanding(player) && BoundsHelper::IsBellowPoint(*m_collider, player.stepPosition())))
        player.ApplyDamage(damage, transform().position());
}

// Falling or just come down, not held down: a hero on the ground always has a downward speed, that of the snap that
// keeps it there. The ground may be found a little before the hero touches it, so a landing lasts into the next frame.
bool Hazard::IsLanding(const Player& player)
{
    return player.verticalVelocity().y < 0 && (!player.isGrounded() || player.hasJustLanded());
}

} // namespace VORDANE::Trellwick
