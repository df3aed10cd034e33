#pragma once

#include "gameplay/core/waypoint_manager.h"
#include "gameplay/enemy/enemy_events.h"
#include "gameplay/enemy/enemy_stats.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Watches for the hero, even through walls, and hurts it on contact. Dead, it stays where it is with its controller
/// off.
class Enemy : public Entity<Enemy> {
public:
    static void Declare(Declaration<Enemy>& type);

    EnemyEvents enemyEvents;

    EnemyStatsManager& stats() const { return *m_stats; }
    /// Short for the stats in use.
    const EnemyStats& tuning() const { return *stats().current(); }
    WaypointManager& waypoints() const { return *m_waypoints; }
    Health& health() const { return *m_health; }
    /// The hero, while it is seen.
    Ref<Player> player() const { return m_player; }

    void ApplyDamage(int amount, Vec3 origin) override;
    /// Does nothing to the living.
    virtual void Revive();
    virtual void ContactAttack(Collider& other);

    // Moves, at the rates of its stats. Directions are local.

    using Entity::Accelerate;
    using Entity::Decelerate;
    using Entity::Gravity;
    using Entity::SnapToGround;

    virtual void Accelerate(Vec3 direction, float acceleration, float topSpeed);
    virtual void Decelerate() { Decelerate(tuning().deceleration); }
    virtual void Friction() { Decelerate(tuning().friction); }
    virtual void Gravity() { Gravity(tuning().gravity); }
    virtual void SnapToGround() { SnapToGround(tuning().snapForce); }
    virtual void FaceDirectionSmooth(Vec3 direction) { FaceDirection(direction, tuning().rotationSpeed); }

    /// From its centre to a world point, as a local vector without the part along its up.
    Vec3 LateralOffsetTo(Vec3 point) const { return ToLocal(ProjectOnPlane(point - position(), transform().up())); }

protected:
    void OnCreate() override;
    void OnUpdate() override { HandleSight(); }
    void OnTriggerEnter(Collider& other) override { ContactAttack(other); }

    virtual void InitializeTag();
    virtual void InitializeStatsManager() { m_stats = GetComponent<EnemyStatsManager>(); }
    virtual void InitializeWaypointsManager() { m_waypoints = GetComponent<WaypointManager>(); }
    virtual void InitializeHealth() { m_health = GetComponent<Health>(); }

    virtual void HandleSight();

private:
    Ref<Player> FindLivingPlayerNearby();
    bool IsLandedOnBy(const Player& hero) const;

    Ref<EnemyStatsManager> m_stats;
    Ref<WaypointManager> m_waypoints;
    Ref<Health> m_health;
    Ref<Player> m_player;
    std::array<Ref<Collider>, 1024> m_sightOverlaps;
};

} // namespace VORDANE::Trellwick
