#pragma once

#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Hurts the hero for as long as they touch.
class Hazard : public Component, public IEntityContact {
public:
    static void Declare(Declaration<Hazard>& type);

    bool isSolid = false;
    bool damageOnlyFromAbove = false; ///< Only a hero that falls onto its top is hurt.
    int damage = 1;

    void OnEntityContact(Entity<>& entity) override;

protected:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    virtual void TryToApplyDamageTo(Player& player);

    Ref<Collider> m_collider;

private:
    static bool IsLanding(const Player& player);
};

} // namespace VORDANE::Trellwick
