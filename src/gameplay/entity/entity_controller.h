#pragma once

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/core/vocabulary.h"

#include <array>
#include <limits>

namespace VORDANE::Trellwick {

/// A capsule that moves by sweeping and sliding, and that the simulation never pushes. Its collider is a trigger, so
/// that volumes and contact code see it all the same. Disabling the controller freezes its entity.
class EntityController : public Component {
public:
    static void Declare(Declaration<EntityController>& type);

    float slopeLimit = 45;   ///< Degrees from up. Steeper ground is slid down.
    float stepOffset = 0.3f; ///< How far the capsule's bottom is raised for sideways moves.
    float skinWidth = 0.01f; ///< The gap kept to whatever it touches.
    Vec3 center;
    LayerMask collisionLayer = LayerMask::Default();

    bool handleCollision = true;
    bool handleSteps = true;

    // Writing either leaves the collider as it is until the next Resize.
    float radius() const { return std::max(m_radius, skinWidth); }
    void radius(float value) { m_radius = value; }
    float height() const { return std::max(m_height, 2 * radius()); }
    void height(float value) { m_height = value; }

    Ref<CapsuleCollider> collider() const { return m_collider; }
    operator Collider&() const { return *m_collider; }
    Bounds bounds() const { return m_collider->bounds(); }

    /// From the capsule's centre to that of its top sphere.
    Vec3 capsuleOffset() const { return transform().up() * (height() / 2 - radius()); }

    void Move(Vec3 motion);
    /// Keeps the capsule's bottom in place.
    void Resize(float newHeight);
    /// Makes it pass through the collider, or stop doing so.
    void IgnoreCollider(Ref<Collider> other, bool ignore = true);

    /// Where the last move's fall was stopped by two surfaces too steep to stand on alone, such as a wall and the
    /// sloping edge beside it, whose push together holds the capsule up: the direction of that push, else zero.
    Vec3 wedgeNormal() const { return m_wedgeNormal; }

protected:
    void OnCreate() override;
    void OnEnable() override { m_collider->enabled(true); }
    void OnDisable() override;

private:
    static constexpr int k_maxCollisionSteps = 3;
    static constexpr float k_noMotion = std::numeric_limits<float>::denorm_min();

    void InitializeCollider();
    void InitializeRigidbody();
    void RefreshCollider();

    Vec3 MoveAndSlide(Vec3 position, Vec3 motion, bool verticalPass = false);
    Hit SweepTest(Vec3 position, Vec3 topSphere, Vec3 bottomSphere, Vec3 direction, float distance) const;
    Vec3 HandlePenetration(Vec3 position);
    Vec3 PushOutOf(const Collider& other, Vec3 correction) const;

    QueryFilter obstacles() const { return {collisionLayer, Triggers::Ignore}; }
    bool Ignores(const Collider* other) const;

    float m_radius = 0.5f;
    float m_height = 2;
    Ref<CapsuleCollider> m_collider;
    Ref<RigidBody> m_rigidbody;
    std::vector<Ref<Collider>> m_ignoredColliders;
    Vec3 m_wedgeNormal;
    std::array<Ref<Collider>, 128> m_overlaps;
};

} // namespace VORDANE::Trellwick
