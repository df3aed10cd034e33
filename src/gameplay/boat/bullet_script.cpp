/*
 * Gives a round its end: a timer started on the first frame, or a hit whose effect depends on the
 * tag of what was struck. A Collapsable piece is shot loose, an Enemy loses health, and water
 * splashes.
 */
#include "gameplay/boat/bullet_script.h"

#include "engine/content/declaration.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/enemy_ai.h"

namespace Brimvolt {
namespace {

constexpr float k_lifetime = 3;        ///< Seconds.
constexpr float k_splashScale = 0.15f; ///< Of the splash template.
constexpr Vec3 k_splashRise{0, 1, 0};
constexpr float k_looseLifetime = 10; ///< Seconds that a piece shot loose lasts.

} // namespace

void BulletScript::Declare(Declaration<BulletScript>& type)
{
    type.Setting("explosionPrefab", &BulletScript::explosionPrefab).Required();
    type.Setting("waterSplashPrefab", &BulletScript::waterSplashPrefab).Required();
    type.Setting("DamagePower", &BulletScript::DamagePower);
}
REGISTER_TYPE(BulletScript);

Routine BulletScript::Expire()
{
    co_await Seconds(k_lifetime);
    Destroy(object());
}

void BulletScript::OnCollisionEnter(const Collision& collision)
{
    Collider& hit = *collision.collider;
    const Vec3 position = transform().position();
    if (hit.CompareTag("Ground") || hit.CompareTag("Enemy") || hit.CompareTag("Natural") ||
        hit.CompareTag("Collapsable")) {
        // The whole-number RandomRange leaves out its upper bound, so the tilt runs from 0 to -179
        // degrees.
        const auto tilt = static_cast<float>(-RandomRange(0, 180));
        Instantiate(explosionPrefab, position, FromEuler({tilt, 0, 0}));
        if (hit.CompareTag("Collapsable")) {
            if (const Ref<RigidBody> piece = hit.object().GetComponent<RigidBody>()) {
                piece->kinematic(false);
                // A kinematic body ignores forces, so the piece is released before the push.
                piece->gravity(true);
                piece->AddExplosionForce(10, position, 1, 1);
                Destroy(hit.object(), k_looseLifetime);
            }
        } else if (hit.CompareTag("Enemy")) {
            // At the default 5, an enemy with 100 health takes 20 rounds.
            if (const Ref<EnemyAI> enemy = hit.object().GetComponent<EnemyAI>())
                enemy->GetDamage(DamagePower);
        }
    } else if (hit.CompareTag("Water")) {
        Instantiate(waterSplashPrefab, position + k_splashRise, Quat()).transform().localScale(Vec3(k_splashScale));
    } else {
        // Other tags leave the round in being, until it meets something listed above or its 3
        // seconds are up.
        return;
    }
    Destroy(object());
}

} // namespace Brimvolt
