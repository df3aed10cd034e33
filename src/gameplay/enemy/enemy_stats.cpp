#include "gameplay/enemy/enemy_stats.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EnemyStats::Declare(Declaration<EnemyStats>& type)
{
    type.Heading("General Stats");
    type.Setting("gravity", &EnemyStats::gravity);
    type.Setting("snapForce", &EnemyStats::snapForce);
    type.Setting("rotationSpeed", &EnemyStats::rotationSpeed);
    type.Setting("deceleration", &EnemyStats::deceleration);
    type.Setting("friction", &EnemyStats::friction);
    type.Setting("turningDrag", &EnemyStats::turningDrag);

    type.Heading("Contact Attack Stats");
    type.Setting("canAttackOnContact", &EnemyStats::canAttackOnContact);
    type.Setting("contactPushback", &EnemyStats::contactPushback);
    type.Setting("contactOffset", &EnemyStats::contactOffset);
    type.Setting("contactDamage", &EnemyStats::contactDamage);
    type.Setting("contactPushBackForce", &EnemyStats::contactPushBackForce);
    type.Setting("contactSteppingTolerance", &EnemyStats::contactSteppingTolerance);

    type.Heading("View Stats");
    type.Setting("spotRange", &EnemyStats::spotRange);
    type.Setting("viewRange", &EnemyStats::viewRange);

    type.Heading("Follow Stats");
    type.Setting("followAcceleration", &EnemyStats::followAcceleration);
    type.Setting("followTopSpeed", &EnemyStats::followTopSpeed);

    type.Heading("Waypoint Stats");
    type.Setting("faceWaypoint", &EnemyStats::faceWaypoint);
    type.Setting("waypointMinDistance", &EnemyStats::waypointMinDistance);
    type.Setting("waypointAcceleration", &EnemyStats::waypointAcceleration);
    type.Setting("waypointTopSpeed", &EnemyStats::waypointTopSpeed);
}
REGISTER_TYPE(EnemyStats);

void EnemyStatsManager::Declare(Declaration<EnemyStatsManager>& type)
{
    DeclareStats(type);
}
REGISTER_TYPE(EnemyStatsManager);

} // namespace VORDANE::Trellwick
