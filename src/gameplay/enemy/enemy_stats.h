#pragma once

#include "gameplay/entity/entity_stats.h"

namespace VORDANE::Trellwick {

/// An enemy's tunables. Forces are speeds, and rates are per second.
class EnemyStats : public EntityStats<EnemyStats> {
public:
    static void Declare(Declaration<EnemyStats>& type);

    float gravity = 35;
    float snapForce = 15;
    float rotationSpeed = 970; ///< Degrees.
    float deceleration = 28;   ///< At a waypoint.
    float friction = 16;       ///< While idle.
    float turningDrag = 28;

    bool canAttackOnContact = true; ///< Nothing reads it.
    bool contactPushback = true;    ///< It recoils from its own attack.
    float contactOffset = 0.15f;    ///< Nothing reads it.
    int contactDamage = 1;
    float contactPushBackForce = 18;
    float contactSteppingTolerance = 0.1f; ///< A hero whose feet come from no further below its top is not attacked.

    float spotRange = 5; ///< To the nearest part of the hero.
    float viewRange = 8; ///< Centre to centre. Further off, a seen hero is lost.

    float followAcceleration = 10;
    float followTopSpeed = 4;

    bool faceWaypoint = true;
    float waypointMinDistance = 0.5f; ///< So near, it has arrived.
    float waypointAcceleration = 10;
    float waypointTopSpeed = 2;
};

class EnemyStatsManager : public EntityStatsManager<EnemyStats> {
public:
    static void Declare(Declaration<EnemyStatsManager>& type);
};

} // namespace VORDANE::Trellwick
