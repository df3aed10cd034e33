#pragma once

#include "gameplay/core/health.h"
#include "gameplay/entity/entity.h"
#include "gameplay/player/player_events.h"
#include "gameplay/player/player_input_manager.h"
#include "gameplay/player/player_stats.h"

namespace VORDANE::Trellwick {

class Pickable;
class Pole;

/// The hero. Its states are short lists of the moves and actions below: each action tests its own conditions and
/// input, and does nothing unless they hold.
///
/// player.cpp holds its life, player_movement.cpp its moves, player_actions.cpp what buttons start, and
/// player_contacts.cpp what it does with the things it touches.
class Player : public Entity<Player> {
public:
    static void Declare(Declaration<Player>& type);

    /// The hero whose own collider this is; empty for any other.
    static Ref<Player> Of(const Collider& collider);

    PlayerEvents playerEvents;
    Ref<Transform> pickableSlot; ///< Where a carried item goes.
    Ref<Transform> skin;         ///< The visible model, if there is one.
    bool canTakeDamage = true;

    PlayerInputManager& inputs() const { return *m_inputs; }
    PlayerStatsManager& stats() const { return *m_stats; }
    /// Short for the stats in use.
    const PlayerStats& tuning() const { return *stats().current(); }
    Health& health() const { return *m_health; }

    // Life and death.

    bool isAlive() const { return health().current() > 0; }
    void ApplyDamage(int amount, Vec3 origin) override;
    /// At once, with no knock-back and no change of state.
    void Die();
    void SetRespawn(Vec3 respawnPosition, Quat respawnRotation);
    void Respawn();

    // What it has used up since it last had something under its feet or in its hands.

    int jumpCounter() const { return m_jumpCounter; }
    int airSpinCounter() const { return m_airSpinCounter; }
    int airDashCounter() const { return m_airDashCounter; }
    float lastDashTime() const { return m_lastDashTime; }
    void SetJumps(int amount) { m_jumpCounter = amount; }
    void ResetJumps() { m_jumpCounter = 0; }
    void ResetAirSpins() { m_airSpinCounter = 0; }
    void ResetAirDash() { m_airDashCounter = 0; }
    /// All three.
    void ResetAirMoves();

    // Moves, at the rates of its stats. Directions are local.

    using Entity::Accelerate;
    using Entity::Decelerate;
    using Entity::Gravity;
    using Entity::SnapToGround;

    void Accelerate(Vec3 direction);
    void AccelerateToInputDirection() { Accelerate(inputs().GetMovementCameraDirection()); }
    void WaterAcceleration(Vec3 direction);
    void CrawlingAccelerate(Vec3 direction);
    void BackflipAcceleration();
    void RegularSlopeFactor();
    void Decelerate() { Decelerate(tuning().deceleration); }
    void Friction() { Decelerate(OnSlopingGround() ? tuning().slopeFriction : tuning().friction); }
    void Gravity();
    void SnapToGround() { SnapToGround(tuning().snapForce); }
    void FaceDirectionSmooth(Vec3 direction) { FaceDirection(direction, tuning().rotationSpeed); }
    void WaterFaceDirection(Vec3 direction) { FaceDirection(direction, tuning().waterRotationSpeed); }

    /// There is room for its full height.
    bool canStandUp() const;
    /// To the crouching height, or back to the full one. Under a roof too low for that, any state that ends a crouch
    /// (a hit, a fall, a spring) leaves the hero crouched until it is out from under the roof, not pushed into the
    /// floor.
    void Crouch(bool crouched);
    /// A crouch has ended under a roof too low to stand up, and the hero is not out from under it yet.
    bool keptLow() const { return m_standUpWhenThereIsRoom; }
    /// Turns its up back to the world's, unless a gravity field has it.
    void StandUpright();

    // Actions.

    void Fall();
    void Jump();
    /// Unconditionally, at an upward speed of `jumpHeight`.
    void Jump(float jumpHeight);
    /// Unconditionally, and without a change of state. Both sizes are speeds.
    void DirectionalJump(Vec3 direction, float jumpHeight, float distance);
    void Backflip(float force);
    void Spin();
    void AirDive();
    void StompAttack();
    void Dash();
    void Glide();
    void StartGrind();

    // Carrying.

    bool holding() const { return m_holding; }
    Ref<Pickable> pickable() const { return m_pickable; }
    void PickAndThrow();
    void PickUp(Pickable& item);
    void Throw();
    /// Forgets the held item without telling it.
    void RemovePickable();

    // Ledges, walls, poles, loose bodies and water. It remembers the last of each that it held on to.

    void LedgeGrab();
    void WallDrag(Collider& other);
    void GrabPole(Collider& other);
    void PushRigidbody(Collider& other) { PushRigidbody(other, ToWorld(lateralVelocity())); }
    void PushRigidbody(Collider& other, Vec3 motion);
    void EnterWater(Collider& volume);
    void ExitWater() { m_onWater = false; }

    Ref<Collider> ledge() const { return m_ledge; }
    Vec3 lastWallNormal() const { return m_lastWallNormal; }
    Ref<Pole> pole() const { return m_pole; }
    Ref<Collider> water() const { return m_water; }
    bool onWater() const { return m_onWater; }

    // The model. Offsets are in the hero's own space.

    void MoveSkin(Vec3 offset);
    void SetSkinParent(Ref<Transform> parent, Vec3 offset = k_zero);
    void ResetSkinParent();

    bool CanChangeToGravityField(const GravityField& field) const override;

protected:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override { HandleWaterCollision(other); }
    void OnTriggerExit(Collider& other) override { HandleWaterExitCollision(other); }

    void UpdateGravityField() override;
    bool EvaluateLanding(const Hit& hit) const override;
    void OnUpdate() override;

private:
    /// How far its centre must rise out of the water before it has left it.
    static constexpr float k_waterExitOffset = 0.25f;

    void InitializeInputs() { m_inputs = GetComponent<PlayerInputManager>(); }
    void InitializeStats() { m_stats = GetComponent<PlayerStatsManager>(); }
    void InitializeHealth() { m_health = GetComponent<Health>(); }
    void InitializeTag();
    void InitializeRespawn() { SetRespawn(transform().position(), transform().rotation()); }
    void InitializeSkin();

    bool IgnoreGravityFieldChanges() const;
    /// The top of a ledge ahead, no more than `downwardDistance` below the top of its head.
    Hit DetectingLedge(float forwardDistance, float downwardDistance) const;
    void HandleWaterCollision(Collider& other);
    void HandleWaterExitCollision(Collider& other);

    Ref<PlayerInputManager> m_inputs;
    Ref<PlayerStatsManager> m_stats;
    Ref<Health> m_health;

    Vec3 m_respawnPosition;
    Quat m_respawnRotation = k_noRotation;
    Vec3 m_skinInitialPosition;
    Quat m_skinInitialRotation = k_noRotation;

    bool m_standUpWhenThereIsRoom = false;
    int m_jumpCounter = 0;
    int m_airSpinCounter = 0;
    int m_airDashCounter = 0;
    float m_lastDashTime = 0;

    Ref<Pickable> m_pickable;
    Ref<Collider> m_ledge;
    Ref<Pole> m_pole;
    Ref<Collider> m_water;
    Vec3 m_lastWallNormal;
    bool m_holding = false;
    bool m_onWater = false;
};

} // namespace VORDANE::Trellwick
