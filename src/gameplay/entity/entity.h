#pragma once

#include "gameplay/entity/entity_controller.h"
#include "gameplay/entity/entity_state_manager.h"

namespace engine {
class SplineContainer;
}

namespace VORDANE::Trellwick {

class GravityField;
class Platform;

/// What the framework's casts see unless a setting names other layers.
inline constexpr QueryFilter k_solids{LayerMask::Default(), Triggers::Ignore};

constexpr QueryFilter SolidsOn(LayerMask layers)
{
    return {layers, Triggers::Ignore};
}

struct EntityEvents {
    static void Declare(Declaration<EntityEvents>& type);

    EventList<> OnGroundEnter;
    EventList<> OnGroundExit;
    EventList<> OnRailsEnter;
    EventList<> OnRailsExit;
};

template <class T = void>
class Entity;

/// Any moving character. It has one velocity, in world space. "Local" vectors are those of its up frame: world
/// vectors turned by the shortest arc that takes its own up onto the world's.
///
/// entity.cpp holds its shape and queries, entity_frame.cpp its frame, and entity_movement.cpp the moves that states
/// are made of.
template <>
class Entity<void> : public Component {
public:
    static void Declare(Declaration<Entity>& type);

    EntityEvents entityEvents;
    bool rotateToGround = false; ///< Turns its up to the ground's normal, outside gravity fields.
    float minSpeedToFall = 5;    ///< With `rotateToGround`, any slower and it drops off walls and ceilings.
    float maxCeilingAngle = 60;  ///< Degrees from down within which a surface stops a rise.

    Vec3 velocity;
    Vec3 lastPosition;
    Hit groundHit;
    Ref<GravityField> gravityField; ///< Set and cleared by the fields.
    bool manualUpdate = false;      ///< Somebody else calls EntityUpdate.
    bool onRails = false;

    float accelerationMultiplier = 1;
    float gravityMultiplier = 1;
    float topSpeedMultiplier = 1;
    float turningDragMultiplier = 1;
    float decelerationMultiplier = 1;

    // Velocity in the up frame.

    Vec3 localVelocity() const { return ToLocal(velocity); }
    void localVelocity(Vec3 value) { velocity = ToWorld(value); }
    /// Reads as zero below a speed of 0.01.
    Vec3 lateralVelocity() const;
    void lateralVelocity(Vec3 value) { localVelocity({value.x, localVelocity().y, value.z}); }
    Vec3 verticalVelocity() const { return {0, localVelocity().y, 0}; }
    void verticalVelocity(Vec3 value);

    Vec3 localForward() const { return ToLocal(transform().forward()); }
    Vec3 localRight() const { return ToLocal(transform().right()); }

    Vec3 ToLocal(Vec3 world) const { return upright() ? world : Inverse(ShortestArc(k_up, transform().up())) * world; }
    Vec3 ToWorld(Vec3 local) const { return upright() ? local : ShortestArc(k_up, transform().up()) * local; }

    // The capsule.

    EntityController& controller() const { return *m_controller; }
    Vec3 center() const { return controller().center; }
    float radius() const { return controller().radius(); }
    float height() const { return controller().height(); }
    float originalHeight() const { return m_originalHeight; }

    /// The capsule's centre, which need not be the transform's position.
    Vec3 position() const { return transform().position() + transform().rotation() * center(); }
    /// As far above the capsule's bottom as a step may be high.
    Vec3 stepPosition() const { return position() - transform().up() * (height() / 2 - controller().stepOffset); }
    /// Where the centre would be at the original height.
    Vec3 unsizedPosition() const { return position() + transform().up() * ((m_originalHeight - height()) / 2); }
    /// How it moved in the last frame, and how far.
    Vec3 lastMove() const { return m_lastMove; }
    float positionDelta() const { return Length(m_lastMove); }

    void ResizeCollider(float newHeight) { controller().Resize(newHeight); }
    /// While on, it moves through everything.
    void UseCustomCollision(bool value) { controller().handleCollision = !value; }

    /// The hit's distance counts from one radius behind the entity.
    Hit CapsuleCast(Vec3 direction, float distance, QueryFilter filter = k_solids) const;
    /// `distance` is how far the sphere's leading surface gets from the capsule's centre.
    Hit SphereCast(Vec3 direction, float distance, QueryFilter filter = k_solids) const;
    /// `skinOffset` widens the capsule, and lengthens each end by half as much.
    int OverlapEntity(std::span<Ref<Collider>> result, float skinOffset = 0) const;
    int OverlapEntity(Vec3 at, std::span<Ref<Collider>> result, float skinOffset = 0) const;
    /// Only static scenery that is no hazard counts as being in the way.
    bool FitsIntoPosition(Vec3 at);

    // What it stands on.

    bool isGrounded() const { return m_isGrounded; }
    /// When it last left the ground.
    float lastGroundTime() const { return m_lastGroundTime; }
    /// It came down onto the ground in this frame or the one before, which a physics step of this one may not know of.
    bool hasJustLanded() const { return m_isGrounded && Time::frame() - m_landingFrame <= 1; }
    Vec3 groundNormal() const { return m_groundNormal; }
    /// Degrees from the world's up, whatever its own.
    float groundAngle() const { return m_groundAngle; }
    /// Downhill.
    Vec3 localSlopeDirection() const { return m_localSlopeDirection; }
    bool OnSlopingGround() const;

    Ref<Platform> platform() const { return m_platform; }
    /// Rides `other` if it is a platform, and otherwise stops riding.
    void HandlePlatform(Ref<Collider> other);
    void EnterMovingPlatform(Ref<Collider> other);
    void ExitMovingPlatform();

    /// The rail last entered, even after leaving it.
    Ref<SplineContainer> rails() const { return m_rails; }
    void ExitRail();

    // Gravity fields.

    virtual bool CanChangeToGravityField(const GravityField& field) const { return gravityField != &field; }
    /// Keeps the field from turning it for that many seconds.
    void LockGravity(float duration = 0.1f) { m_lockGravityTime = Time::time() + duration; }
    /// Up in its surroundings: against its field's gravity, or the world's.
    Vec3 CurrentWorldUp() const;

    // Moves. Directions are local, and rates are per second.

    /// Speeds up along `direction` and damps the motion across it. It never slows what is already too fast.
    void Accelerate(Vec3 direction, float turningDrag, float acceleration, float topSpeed);
    void Decelerate(float deceleration);
    void Gravity(float gravity);
    /// Pushes it downhill, with one force while it climbs and the other while it descends.
    void SlopeFactor(float upwardForce, float downwardForce);
    /// Holds it to the ground at a downward speed of `force`, unless it is rising.
    void SnapToGround(float force);
    void FaceDirection(Vec3 direction, Space space = Space::Self);
    void FaceDirection(Vec3 direction, float degreesPerSecond);

    virtual void ApplyDamage(int /*damage*/, Vec3 /*origin*/) {}

    /// One frame of its life. Nothing happens while its controller is disabled.
    void EntityUpdate();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    virtual void InitializeStateManager() = 0;
    virtual bool EvaluateLanding(const Hit& hit) const;
    virtual void UpdateGravityField();
    /// At the end of each EntityUpdate.
    virtual void OnUpdate() {}

    Ref<EntityStateManager<>> m_stateManager;

private:
    static constexpr float m_groundOffset = 0.1f;  ///< How far the ground probes reach below the capsule.
    static constexpr float m_ceilingOffset = 0.1f; ///< And the ceiling probe above it.
    static constexpr float m_slopingGroundAngle = 20;

    bool upright() const { return transform().up() == k_up; }

    void InitializeController();

    void HandleGround();
    void HandleCeiling();
    void UpdateGroundRotation();
    void HandleStates() { m_stateManager->Step(); }
    void HandleController() { controller().Move(velocity * Time::deltaTime()); }
    void HandleContacts();
    void HandleSpline();
    void HandlePosition();

    const Hit& SortGroundHit(const Hit& raycast, const Hit& spherecast) const;
    bool IsWalkable(Vec3 normal) const { return Angle(normal, CurrentWorldUp()) <= controller().slopeLimit; }
    void EnterGround(const Hit& hit);
    void ExitGround();
    void UpdateGround(const Hit& hit);
    void EnterRail(Ref<SplineContainer> entered);
    void OnContact(Ref<Collider> other);
    void InvokeContacts(Ref<Collider> collider);
    /// Turns both the entity and its velocity.
    void TurnUpTo(Vec3 direction) { velocity = transform().AlignUp(direction) * velocity; }

    Ref<EntityController> m_controller;
    Ref<Platform> m_platform;
    Ref<SplineContainer> m_rails;
    Vec3 m_lastMove;
    Vec3 m_groundNormal;
    Vec3 m_localSlopeDirection;
    float m_groundAngle = 0;
    float m_lastGroundTime = 0;
    long m_landingFrame = -2;
    float m_lockGravityTime = 0;
    float m_originalHeight = 0;
    bool m_isGrounded = true;
    std::array<Ref<Collider>, 10> m_contactBuffer;
};

/// An entity that knows its own class `T`, and so its states. It needs their manager on its object.
template <class T>
class Entity : public Entity<> {
public:
    EntityStateManager<T>& states() const { return static_cast<EntityStateManager<T>&>(*m_stateManager); }

protected:
    void InitializeStateManager() override { m_stateManager = GetComponent<EntityStateManager<T>>(); }
};

/// For components that want to hear, in every frame, of each entity that touches a collider on their object.
class IEntityContact {
public:
    virtual void OnEntityContact(Entity<>& entity) = 0;

protected:
    ~IEntityContact() = default;
};

} // namespace VORDANE::Trellwick
