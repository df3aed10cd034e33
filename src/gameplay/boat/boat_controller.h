#pragma once

#include "engine/content/template.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/core/vocabulary.h"

class BoatNstel;

namespace Brimvolt {

/// The player's boat: thrust, damping, yaw and a cosmetic pitch of the hull from throttle and steering, roll
/// levelling, speed, water contact, damage and the explosion. Speeds in km/h are metres per second times 3.6.
class BoatController : public Component {
public:
    static void Declare(Declaration<BoatController>& type);

    /// The newest one created. It reads as empty once the boat has sunk.
    static inline Ref<BoatController> Instance;

    float moveForce = 10;    ///< Thrust per unit of throttle.
    float rotateTorque = 10; ///< Degrees of yaw a second per unit of steering.
    /// The visible hull, which tips up with the throttle.
    Ref<Transform> BoatBody;
    Template ExplosionParticle;
    /// Damping per local axis, against each unit of speed: sideways, vertical, forward.
    Vec3 drag{6, 4, 0.2f};
    float Health = 100;
    /// km/h. From this speed on the throttle gives no thrust; at 0 or below there is never any.
    float MaxSpeed = 0;
    bool onWater = true;
    Template splashParticle;
    Ref<ParticleSystem> waterTouchingParticle;
    float rotationSpeed = 1; ///< Share of the roll levelled per second.
    Ref<BoatNstel> GorillaNstel;

    float CurrentSpeed() const;

    void GetDamage(int Damage);
    void ExplodeBoat();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void ReadInput();
    void ShowHealth();

    Ref<RigidBody> rb;
    float rotationX = 0;
    float moveInput = 0;
    float rotateInput = 0;
};

} // namespace Brimvolt
