/*
 * Settles a missile's collision by the tag of what it hit and by whose missile it is.
 * OnCollisionEnter takes one branch, which spawns an effect and detaches the trail, and then
 * destroys the missile. A player's missile does damage through DamageAround or throws loose bodies
 * through FreeAround, both by radius; an enemy's missile damages only the boat, and only on a
 * direct hit.
 */
#include "gameplay/boat/missile_script.h"

#include "engine/content/declaration.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/boat_controller.h"
#include "gameplay/boat/enemy_ai.h"
#include "gameplay/boat/natural_ai.h"
#include "gameplay/player/player.h"

namespace Brimvolt {
namespace {

constexpr float k_damageRadius = 5;
constexpr float k_blastRadius = 10;
constexpr float k_blastForce = 100;
constexpr float k_blastLift = 3;
constexpr float k_looseLifetime = 10; ///< Seconds that a piece blown loose lasts.
constexpr Vec3 k_splashRise{0, 1, 0};
constexpr QueryFilter k_everything{LayerMask::All(), Triggers::Include};

/// The player's own boat and the hero, wherever it is, are never blown apart.
bool IsSpared(const SceneObject& object)
{
    // The boat test drops out once the boat is gone. The hero is looked for up the parents, so a
    // part attached to the hero is spared too.
    const Ref<BoatController> boat = BoatController::Instance;
    return (boat && object.transform().IsWithin(boat->transform())) ||
           object.GetComponentInParent<VORDANE::Trellwick::Player>();
}

} // namespace

void MissileScript::Declare(Declaration<MissileScript>& type)
{
    type.Setting("explosionPrefab", &MissileScript::explosionPrefab).Required();
    type.Setting("waterSplashPrefab", &MissileScript::waterSplashPrefab).Required();
    type.Setting("DamagePower", &MissileScript::DamagePower);
    type.Setting("particle_following", &MissileScript::particle_following);
    type.Setting("isEnemyMissile", &MissileScript::isEnemyMissile);
}
REGISTER_TYPE(MissileScript);

void MissileScript::OnCollisionEnter(const Collision& collision)
{
    const Collider& hit = *collision.collider;
    const Vec3 position = transform().position();
    if (!isEnemyMissile && (hit.CompareTag("Ground") || hit.CompareTag("Enemy") || hit.CompareTag("Natural"))) {
        Explode();
        DamageAround(position);
    } else if (!isEnemyMissile && hit.CompareTag("Collapsable")) {
        Explode();
        FreeAround(position);
    } else if (isEnemyMissile && (hit.CompareTag("Ground") || hit.CompareTag("Boat"))) {
        Explode();
        // A missile still in flight when the boat sank finds nothing to damage.
        if (hit.CompareTag("Boat") && BoatController::Instance)
            BoatController::Instance->GetDamage(DamagePower);
    } else if (hit.CompareTag("Water")) {
        // Water ends the missiles of both sides without damage. The splash starts one unit above
        // the missile's position.
        Instantiate(waterSplashPrefab, position + k_splashRise, Quat());
        ReleaseTrail();
    } else {
        // Leaves before Destroy, so the missile stays alive and can answer to a later collision.
        // This is the way out for a player's missile that touches the boat, and for an enemy's
        // that touches an Enemy, Natural or Collapsable tag.
        return;
    }
    Destroy(object());
}

void MissileScript::Explode()
{
    Instantiate(explosionPrefab, transform().position(), Quat());
    ReleaseTrail();
}

void MissileScript::ReleaseTrail()
{
    // Has to happen before the missile is destroyed, because a trail that is still its child would
    // go with it.
    if (particle_following)
        particle_following->SetParent(nullptr);
}

void MissileScript::DamageAround(Vec3 center) const
{
    // Once per collider found, so an enemy with two tagged colliders in reach is hit twice.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, k_damageRadius, k_everything)) {
        SceneObject& target = collider->object();
        // The tag and the component are both read from the collider's own object, so a tagged
        // child without the component passes no damage on. Distance does not matter within the
        // radius: a target at 1 unit and one at 4 units both lose the full DamagePower.
        if (collider->CompareTag("Enemy")) {
            if (const Ref<EnemyAI> enemy = target.GetComponent<EnemyAI>())
                enemy->GetDamage(DamagePower);
        } else if (collider->CompareTag("Natural")) {
            if (const Ref<NaturalAI> scenery = target.GetComponent<NaturalAI>())
                scenery->GetDamage(DamagePower);
        }
    }
}

void MissileScript::FreeAround(Vec3 center) const
{
    // Reaches twice as far as DamageAround and picks by rigid body instead of by tag, so things
    // near the collapsing object are thrown as well.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, k_blastRadius, k_everything)) {
        SceneObject& target = collider->object();
        const Ref<RigidBody> body = target.GetComponent<RigidBody>();
        if (!body || IsSpared(target))
            continue;
        // Forces do not move a kinematic body, so it is released before the explosion force is
        // added.
        body->kinematic(false);
        body->gravity(true);
        body->AddExplosionForce(k_blastForce, center, k_blastRadius, k_blastLift);
        Destroy(target, k_looseLifetime);
    }
}

} // namespace Brimvolt
