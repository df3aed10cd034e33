/*
 * Runs an enemy boat frame by frame: in range of the player's boat it fires and turns its
 * launcher, otherwise it patrols. Two time stamps, one for shots and one for patrol decisions,
 * space these actions out. Damage comes in from outside, as from BulletScript, and the hit that
 * uses up the health turns the boat into loose pieces that vanish after a few seconds.
 */
#include "gameplay/boat/enemy_ai.h"

#include "engine/content/declaration.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/boat_controller.h"
#include "gameplay/boat/radar_system.h"

namespace Brimvolt {
namespace {

constexpr float k_closestFiringDistance = 30; ///< Metres; nearer than this it holds its fire.
constexpr float k_maxSpread = 10;             ///< Metres, less the accuracy.
constexpr Vec3 k_aimRise{0, 3, 0};
constexpr float k_missileImpulse = 120;
constexpr float k_pieceLifetime = 5; ///< Seconds.
constexpr float k_wreckLifetime = 6; ///< Seconds.

} // namespace

void EnemyAI::Declare(Declaration<EnemyAI>& type)
{
    type.Requires<NavMeshAgent>();
    type.Setting("Health", &EnemyAI::Health);
    type.Setting("Range", &EnemyAI::Range).Range(0).Tooltip("Metres.");
    type.Setting("Firing_Interval", &EnemyAI::Firing_Interval).Range(0).Tooltip("Seconds.");
    type.Setting("EnemyMissile", &EnemyAI::EnemyMissile).Required();
    type.Setting("Firing_Point", &EnemyAI::Firing_Point).Required();
    type.Setting("MissileLauncher", &EnemyAI::MissileLauncher).Required();
    type.Setting("SpritePointer", &EnemyAI::SpritePointer).Required();
    type.Setting("MainCollider", &EnemyAI::MainCollider).Required();
    type.Setting("particle", &EnemyAI::particle).Required();
    type.Setting("PatrollingPoints", &EnemyAI::PatrollingPoints);
    type.Setting("isPatrolling", &EnemyAI::isPatrolling);
    type.Setting("DecisionPeriod", &EnemyAI::DecisionPeriod).Range(0).Tooltip("Seconds.");
    type.Setting("Accuracy", &EnemyAI::Accuracy).Tooltip("10 is dead on; 5 misses by up to 5 metres each way.");
    type.Property("isExploded", &EnemyAI::isExploded);
    type.Call("GetDamage", &EnemyAI::GetDamage);
}
REGISTER_TYPE(EnemyAI);

void EnemyAI::OnFirstFrame()
{
    // Gathered while the boat is whole, for GetDamage to switch on when it breaks up.
    colliders = GetComponentsInChildren<Collider>();
    agent = GetComponent<NavMeshAgent>();
}

void EnemyAI::OnFrame()
{
    const Ref<BoatController> boat = BoatController::Instance;
    // Fighting leaves the agent alone, so a patrol leg already begun goes on while it fires.
    if (boat && Health > 0 && Distance(boat->transform().position(), transform().position()) < Range) {
        FireProcess();
        FollowProcess();
        return;
    }
    Patrol();
}

void EnemyAI::Patrol()
{
    // Arrival clears the target, without which no new point would be picked below.
    if (isPatrolling && target && Distance(transform().position(), target->position()) <= agent->stoppingDistance) {
        target = nullptr;
        agent->Stop();
    }

    const float now = Time::time();
    // LastTimeDecision starts at -31, so with the default period of 30 the first decision need not
    // wait: time 0 is already past -1.
    if (now <= LastTimeDecision + DecisionPeriod)
        return;
    LastTimeDecision = now;
    // The draw gives 0 or 1, so about half the decisions set off; a failed one waits a whole
    // period for the next.
    if (isPatrolling && !target && RandomRange(0, 2) == 1 && !PatrollingPoints.empty()) {
        target = PatrollingPoints[RandomRange(0, static_cast<int>(PatrollingPoints.size()))];
        agent->SetDestination(target->position());
        agent->Resume();
    }
}

void EnemyAI::FireProcess()
{
    const Vec3 boat = BoatController::Instance->transform().position();
    const float now = Time::time();
    // With the default settings it fires from more than 30 and less than 200 metres away, and not
    // before the clock has passed 5 seconds.
    if (now <= LastFiring_Time + Firing_Interval || Distance(boat, transform().position()) <= k_closestFiringDistance)
        return;

    LastFiring_Time = now;
    SceneObject& missile = Instantiate(EnemyMissile, Firing_Point->position(), Quat());
    // Accuracy 5 gives 10 - 5 = 5, so each axis is off by -5 to 5, around a point 3 above the
    // boat's position.
    const float spread = k_maxSpread - Accuracy;
    const float x = RandomRange(-spread, spread);
    const float y = RandomRange(-spread, spread);
    const float z = RandomRange(-spread, spread);
    missile.transform().LookAt(boat + k_aimRise + Vec3(x, y, z));
    if (const Ref<RigidBody> body = missile.GetComponentInChildren<RigidBody>())
        body->AddForce(missile.transform().forward() * k_missileImpulse, Push::Impulse);
}

void EnemyAI::FollowProcess()
{
    const Vec3 boat = BoatController::Instance->transform().position();
    const Vec3 toBoat = boat - MissileLauncher->position();
    // A vector this short has no usable direction to normalise.
    if (IsNearlyZero(toBoat))
        return;
    // The share is the frame time itself, so a frame of 0.02 seconds turns the launcher 2% of the
    // angle left.
    MissileLauncher->rotation(Slerp(MissileLauncher->rotation(), LookRotation(Normalized(toBoat)), Time::deltaTime()));
}

void EnemyAI::GetDamage(int Damage)
{
    Health -= Damage;
    // Hits on the wreck still lower Health, but the flag lets the break-up run only once.
    if (Health > 0 || isExploded)
        return;

    isExploded = true;
    SpritePointer->active(false);
    MainCollider->trigger(true);
    // A collider may have been destroyed since the first frame, hence the test.
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->enabled(true);
    BreakApart();
    // A wreck sails no further: its pieces would be dragged along with it.
    agent->enabled(false);
    particle->active(false);
    if (RadarSystem::Instance)
        RadarSystem::Instance->RemoveTarget(object());
    Destroy(object(), k_wreckLifetime);
}

void EnemyAI::BreakApart()
{
    for (const Ref<RigidBody>& piece : GetComponentsInChildren<RigidBody>()) {
        piece->gravity(true);
        piece->kinematic(false);
        const auto force = static_cast<float>(RandomRange(25, 100));
        // The blast starts 2 below the piece, inside the smallest radius of 5, and so throws it
        // upward.
        const Vec3 below = piece->transform().position() - Vec3(0, 2, 0);
        const auto radius = static_cast<float>(RandomRange(5, 15));
        const auto lift = static_cast<float>(RandomRange(2, 4));
        piece->AddExplosionForce(force, below, radius, lift, Push::Impulse);
        // Drawn one by one, so that x, y and z take their numbers in that order.
        const int spinX = RandomRange(-5, 5);
        const int spinY = RandomRange(-5, 5);
        const int spinZ = RandomRange(-5, 5);
        const Vec3 spin(spinX, spinY, spinZ);
        piece->AddRelativeTorque(spin, Push::Impulse);
        Destroy(piece->object(), k_pieceLifetime);
    }
}

} // namespace Brimvolt
