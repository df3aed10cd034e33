#pragma once

#include "gameplay/enemy/enemy.h"
#include "gameplay/enemy/enemy_state_manager.h"

namespace VORDANE::Trellwick {

/// Slides to a stop.
class IdleEnemyState : public EnemyState {
protected:
    void OnStep(Enemy& enemy) override;
};

/// Chases the hero that it sees, and idles while it sees none.
class FollowEnemyState : public EnemyState {
protected:
    void OnStep(Enemy& enemy) override;
};

/// Walks its path, braking at each waypoint. On an empty path it stands.
class WaypointEnemyState : public EnemyState {
protected:
    void OnStep(Enemy& enemy) override;
};

} // namespace VORDANE::Trellwick
