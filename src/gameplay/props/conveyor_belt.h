#pragma once

#include "gameplay/entity/entity.h"

namespace VORDANE::Trellwick {

/// Carries the entities and bodies on its top along its forward.
class ConveyorBelt : public Component, public IEntityContact {
public:
    static void Declare(Declaration<ConveyorBelt>& type);

    float speed = 5;

    Vec3 velocity() const { return transform().forward() * speed; }

    void OnEntityContact(Entity<>& entity) override;

protected:
    void OnFirstFrame() override { m_collider = GetComponent<Collider>(); }
    void OnCollisionStay(const Collision& collision) override;

    Ref<Collider> m_collider;
};

} // namespace VORDANE::Trellwick
