/*
 * Counts health down and, when it runs out, throws the object's rigid bodies apart. GetDamage does
 * it all in one call: it pushes and spins each piece, takes the object off the radar and schedules
 * the destruction of the pieces and the object.
 */
#include "gameplay/boat/natural_ai.h"

#include "engine/content/declaration.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/radar_system.h"

namespace Brimvolt {
namespace {

constexpr float k_pieceLifetime = 10; ///< Seconds.
constexpr float k_wreckLifetime = 6;  ///< Seconds.

} // namespace

void NaturalAI::Declare(Declaration<NaturalAI>& type)
{
    type.Setting("Health", &NaturalAI::Health);
    type.Property("isExploded", &NaturalAI::isExploded);
    type.Call("GetDamage", &NaturalAI::GetDamage);
}
REGISTER_TYPE(NaturalAI);

void NaturalAI::GetDamage(int Damage)
{
    Health -= Damage;
    // The wreck stays around for some seconds and can be hit again; isExploded keeps it from
    // breaking up twice. With 100 health and 25 per hit, the fourth hit breaks it.
    if (Health > 0 || isExploded)
        return;

    isExploded = true;
    for (const Ref<RigidBody>& piece : GetComponentsInChildren<RigidBody>()) {
        piece->gravity(true);
        // Must come before the pushes below, which would not move a kinematic body.
        piece->kinematic(false);
        const auto force = static_cast<float>(RandomRange(4, 15));
        const auto radius = static_cast<float>(RandomRange(4, 10));
        piece->AddExplosionForce(force, piece->transform().position(), radius, 1, Push::Impulse);
        // Drawn one by one, so that x, y and z take their numbers in that order.
        const int spinX = RandomRange(-4, 4);
        const int spinY = RandomRange(-4, 4);
        const int spinZ = RandomRange(-4, 4);
        const Vec3 spin(spinX, spinY, spinZ);
        piece->AddRelativeTorque(spin, Push::Impulse);
        Destroy(piece->object(), k_pieceLifetime);
    }
    // The object outlives this call by several seconds, and would keep its radar icon for that
    // time.
    if (RadarSystem::Instance)
        RadarSystem::Instance->RemoveTarget(object());
    Destroy(object(), k_wreckLifetime);
}

} // namespace Brimvolt
