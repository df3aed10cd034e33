#pragma once

#include "engine/content/template.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// An enemy gun boat: patrols between points on the navigation mesh, turns its launcher toward the player's boat in
/// range and fires inaccurate missiles at it, and breaks into its pieces when its health runs out.
class EnemyAI : public Component {
public:
    static void Declare(Declaration<EnemyAI>& type);

    int Health = 100;
    float Range = 200;         ///< Metres from the player's boat within which it fights.
    float Firing_Interval = 5; ///< Seconds.
    Template EnemyMissile;
    Ref<Transform> Firing_Point;
    Ref<Transform> MissileLauncher;
    /// Hidden when it breaks apart.
    Ref<SceneObject> SpritePointer;
    /// Becomes a trigger when it breaks apart, so that the pieces fly free of it.
    Ref<Collider> MainCollider;
    Ref<SceneObject> particle;
    std::vector<Ref<Transform>> PatrollingPoints;
    bool isPatrolling = false;
    float DecisionPeriod = 30; ///< Seconds between patrol decisions.
    /// Aim spreads by up to 10 less this, in metres, on each axis.
    float Accuracy = 5;

    void GetDamage(int Damage);
    void FireProcess();
    void FollowProcess();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Patrol();
    void BreakApart();

    float LastFiring_Time = 0;
    bool isExploded = false;
    std::vector<Ref<Collider>> colliders;
    Ref<Transform> target;
    float LastTimeDecision = -31;
    Ref<NavMeshAgent> agent;
};

} // namespace Brimvolt
