#pragma once

#include "gameplay/entity/breakable.h"
#include "gameplay/entity/entity.h"

namespace VORDANE::Trellwick {

/// An attack area of the entity at or above it. It acts once on each collider that enters.
class EntityHitbox : public Component {
public:
    static void Declare(Declaration<EntityHitbox>& type);

    bool breakObjects = false;
    bool onlyDamageOnFall = false; ///< Acts only while its owner is in the air and not rising.
    int damage = 1;

    bool rebound = false; ///< The owner bounces off an entity as fast as it fell, within these speeds.
    float reboundMinForce = 10;
    float reboundMaxForce = 25;

    bool pushBack = false; ///< The owner recoils from an entity as fast as it came, within these speeds.
    float pushBackMinMagnitude = 5;
    float pushBackMaxMagnitude = 10;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    virtual void InitializeTag();
    virtual void InitializeEntity();
    virtual void InitializeCollider();

    virtual void HandleCollision(Collider& other);
    virtual void HandleEntityAttack(Entity<>& other) { other.ApplyDamage(damage, transform().position()); }
    virtual void HandleBreakableObject(Breakable& breakable);
    virtual void HandleRebound();
    virtual void HandlePushBack();
    /// After HandleCollision, for every collider that enters.
    virtual void HandleCustomCollision(Collider& /*other*/) {}

    Ref<Entity<>> m_entity;
    Ref<Collider> m_collider;
};

} // namespace VORDANE::Trellwick
