#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/entity/entity.h"

namespace VORDANE::Trellwick {

/// A loose body that the hero can carry and throw.
class Pickable : public Component, public IEntityContact {
public:
    static void Declare(Declaration<Pickable>& type);

    Vec3 offset;                ///< Its place in the holder's slot.
    float releaseOffset = 0.5f; ///< How far it is moved along a throw, to clear the thrower.

    bool autoRespawn = false; ///< Returns to its start when it is lost in one of the two ways below.
    bool respawnOnHitHazards = false;
    float respawnHeightLimit = -100;

    bool attackEnemies = true;
    int damage = 1;
    float minDamageSpeed = 5;

    EventList<> onPicked;
    EventList<> onReleased;
    EventList<> onRespawn;

    bool beingHold() const { return m_beingHold; }

    virtual void PickUp(Ref<Transform> slot);
    /// `force` is the speed at which it leaves.
    virtual void Release(Vec3 direction, float force);
    virtual void Respawn();

    /// Hurts an enemy that it strikes faster than `minDamageSpeed`.
    void OnEntityContact(Entity<>& entity) override;

protected:
    virtual void EvaluateHazardRespawn(const Collider& other);
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { EvaluateHazardRespawn(other); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    void SetHeld(bool held);

    Ref<Collider> m_collider;
    Ref<RigidBody> m_rigidBody;
    Ref<Transform> m_initialParent;
    Vec3 m_initialPosition;
    Quat m_initialRotation = k_noRotation;
    bool m_interpolation = false;
    bool m_beingHold = false;
};

} // namespace VORDANE::Trellwick
