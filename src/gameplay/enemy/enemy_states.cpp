#include "gameplay/enemy/enemy_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(IdleEnemyState);
REGISTER_STATE(FollowEnemyState);
REGISTER_STATE(WaypointEnemyState);

void IdleEnemyState::OnStep(Enemy& enemy)
{
    enemy.Gravity();
    enemy.SnapToGround();
    enemy.Friction();
}

void FollowEnemyState::OnStep(Enemy& enemy)
{
    enemy.Gravity();
    enemy.SnapToGround();
    if (!enemy.player())
        return enemy.Friction();

    const Vec3 direction = Normalized(enemy.LateralOffsetTo(enemy.player()->position()));
    enemy.Accelerate(direction, enemy.tuning().followAcceleration, enemy.tuning().followTopSpeed);
    enemy.FaceDirectionSmooth(direction);
}

void WaypointEnemyState::OnStep(Enemy& enemy)
{
    enemy.Gravity();
    enemy.SnapToGround();

    const Ref<Transform> waypoint = enemy.waypoints().current();
    if (!waypoint)
        return enemy.Friction();

    const EnemyStats& stats = enemy.tuning();
    const Vec3 offset = enemy.LateralOffsetTo(waypoint->position());
    if (Length(offset) <= stats.waypointMinDistance) {
        enemy.Decelerate();
        enemy.waypoints().Next();
        return;
    }

    const Vec3 direction = Normalized(offset);
    enemy.Accelerate(direction, stats.waypointAcceleration, stats.waypointTopSpeed);
    if (stats.faceWaypoint)
        enemy.FaceDirectionSmooth(direction);
}

} // namespace VORDANE::Trellwick
