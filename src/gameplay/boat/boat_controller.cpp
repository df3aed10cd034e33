/*
 * Turns throttle and steering into the boat's motion and shows its speed and health. A physics
 * step reads the input and then, while there is fuel and water contact, applies thrust and
 * damping, tips the hull, turns the boat and burns fuel. After a frame the speed is shown and roll
 * is levelled. The trigger callbacks keep the water contact that both stages test. Damage that
 * uses up the health sets off the explosion, which puts the hero back on foot and destroys the
 * boat.
 */
#include "gameplay/boat/boat_controller.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/physics/collision.h"
#include "gameplay/boat/boat_nstel.h"
#include "gameplay/boat/boat_system_manager.h"
#include "gameplay/boat/game_canvas.h"
#include "gameplay/boat/gasoline.h"
#include "gameplay/boat/simple_joystick.h"

#include <cmath>

namespace Brimvolt {
namespace {

constexpr float k_kilometresPerHour = 3.6f; ///< Per metre a second.
constexpr float k_splashSpeed = 10;         ///< Metres a second of impact above which water splashes.
constexpr float k_pitchEasing = 0.05f;      ///< Share of the hull's pitch given back per step without throttle.
constexpr float k_pitchRate = 5;            ///< Degrees a second at full throttle.
constexpr float k_maxPitch = 4;             ///< Degrees.
constexpr float k_destructionDelay = 0.3f;  ///< Seconds.

// An absent tank counts as empty, which also lets OnPhysicsStep use Gasoline::Instance unchecked
// after this test.
bool HasFuel()
{
    return Gasoline::Instance && Gasoline::Instance->CurrentFuel > 0;
}

} // namespace

void BoatController::Declare(Declaration<BoatController>& type)
{
    type.Requires<RigidBody>();
    type.Setting("moveForce", &BoatController::moveForce).Tooltip("Newtons per unit of throttle.");
    type.Setting("rotateTorque", &BoatController::rotateTorque).Tooltip("Degrees a second at full steering.");
    type.Setting("BoatBody", &BoatController::BoatBody).Required();
    type.Setting("ExplosionParticle", &BoatController::ExplosionParticle).Required();
    type.Setting("drag", &BoatController::drag).Tooltip("Sideways, vertical and forward, per metre a second.");
    type.Setting("Health", &BoatController::Health);
    type.Setting("MaxSpeed", &BoatController::MaxSpeed).Tooltip("km/h.");
    type.Setting("onWater", &BoatController::onWater);
    type.Setting("splashParticle", &BoatController::splashParticle).Required();
    type.Setting("waterTouchingParticle", &BoatController::waterTouchingParticle).Required();
    type.Setting("rotationSpeed", &BoatController::rotationSpeed).Tooltip("Share of the roll levelled per second.");
    type.Setting("GorillaNstel", &BoatController::GorillaNstel).Required();
    type.Property("CurrentSpeed", &BoatController::CurrentSpeed);
    type.Call("GetDamage", &BoatController::GetDamage);
    type.Call("ExplodeBoat", &BoatController::ExplodeBoat);
}
REGISTER_TYPE(BoatController);

// Gives 0 until OnFirstFrame has set rb. The length takes in all three axes, so drifting and
// falling count too: 15 metres a second reads as 15 * 3.6 = 54.
float BoatController::CurrentSpeed() const
{
    return rb ? Length(rb->velocity()) * k_kilometresPerHour : 0;
}

void BoatController::OnFirstFrame()
{
    rb = GetComponent<RigidBody>();
    ShowHealth();
}

void BoatController::ReadInput()
{
    if (BoatSystemManager::Instance->mobile()) {
        moveInput = SimpleJoystick::Instance->VerticalValue;
        rotateInput = SimpleJoystick::Instance->HorizontalValue;
    } else {
        moveInput = Input::Axis("Vertical");
        rotateInput = Input::Axis("Horizontal");
    }
}

void BoatController::OnPhysicsStep()
{
    ReadInput();
    // Without fuel or off the water the rest of the step is skipped, damping and pitch easing
    // included, so the hull keeps its last tilt.
    if (!HasFuel() || !onWater)
        return;

    const float step = Time::deltaTime();
    const Vec3 thrust = transform().forward() * moveInput * moveForce;
    // The speed has no sign, so at the limit reverse thrust is cut as well, and damping has to
    // slow the boat.
    if (CurrentSpeed() < MaxSpeed)
        rb->AddForce(thrust);

    // Damping is worked out in the boat's own axes, so that it resists sideslip far more than
    // headway. With the default drag, 1 sideways and 10 forward give forces of -6 and -2.
    const Vec3 velocity = transform().InverseTransformDirection(rb->velocity());
    rb->AddForce(transform().TransformDirection(-drag * velocity));

    const Vec3 world = rb->velocity();
    const bool moving = std::abs(world.x) > 0.1f || std::abs(world.y) > 0.1f || std::abs(world.z) > 0.1f;
    const Vec3 yaw = moving ? transform().up() * rotateInput * rotateTorque * step : k_zero;

    // Without throttle the pitch keeps 95% of itself per step: 4, 3.8, 3.61. Full throttle adds 5
    // degrees a second, so from level the limit of 4 is met after 0.8 seconds.
    if (moveInput == 0)
        rotationX += (0 - rotationX) * k_pitchEasing;
    rotationX = Clamp(rotationX + moveInput * step * k_pitchRate, -k_maxPitch, k_maxPitch);
    const Vec3 hull = BoatBody->localEulerAngles();
    BoatBody->localEulerAngles({-rotationX, hull.y, hull.z});

    transform().Rotate(yaw, Space::Self);

    Gasoline& tank = *Gasoline::Instance;
    // The length makes reverse cost as much as forward. Full throttle at moveForce 10 burns 10 *
    // FuelConsumptionRate a second, whether or not the speed limit held the thrust back.
    tank.CurrentFuel -= Length(thrust) * step * tank.FuelConsumptionRate;
    if (tank.CurrentFuel <= 0)
        rb->freezeRotation(true);
}

void BoatController::OnAfterFrame()
{
    GameCanvas::Instance->Text_Speed->text = std::to_string(static_cast<int>(std::nearbyint(CurrentSpeed())));

    if (onWater && HasFuel()) {
        // Only the roll is cleared, so heading and pitch stay. The share is capped at 1 so that a
        // long frame cannot overshoot; at rotationSpeed 1, a frame of 0.02 seconds closes 2% of
        // the gap.
        Vec3 level = transform().eulerAngles();
        level.z = 0;
        transform().rotation(
            Nlerp(transform().rotation(), FromEuler(level), std::min(rotationSpeed * Time::deltaTime(), 1.0f)));
    }
}

void BoatController::OnTriggerStay(Collider& other)
{
    if (!other.CompareTag("Water"))
        return;
    onWater = true;
    if (!waterTouchingParticle->playing())
        waterTouchingParticle->Play();
}

void BoatController::OnTriggerExit(Collider& other)
{
    if (!other.CompareTag("Water"))
        return;
    onWater = false;
    if (waterTouchingParticle->playing())
        waterTouchingParticle->Stop();
}

void BoatController::OnCollisionEnter(const Collision& collision)
{
    if (collision.collider->CompareTag("Water") && Length(collision.relativeVelocity) > k_splashSpeed)
        Instantiate(splashParticle, collision.contacts[0].point, Quat());
}

void BoatController::ShowHealth()
{
    GameCanvas::Instance->Text_Health->text = fmt::format("HEALTH: {}", Health);
}

// Health is held at 0 before it is shown, so no negative number appears. A hit of 30 leaves 70 out
// of 100, but at 20 it explodes the boat.
void BoatController::GetDamage(int Damage)
{
    Health -= static_cast<float>(Damage);
    if (Health > 0)
        return ShowHealth();

    Health = 0;
    ShowHealth();
    ExplodeBoat();
    GameCanvas::Instance->GasolineUI->active(false);
}

void BoatController::ExplodeBoat()
{
    // This comes before Destroy, so that the hero has left his seat and has his controls and
    // camera back when the boat goes.
    GorillaNstel->Boat_Exit();

    BoatSystemManager& manager = *BoatSystemManager::Instance;
    if (manager.cameraFPS->active()) {
        manager.cameraFPS->active(false);
        manager.cameraTPS->active(true);
    }
    Instantiate(ExplosionParticle, transform().position(), Quat());
    Destroy(object(), k_destructionDelay);
    GameCanvas::Instance->Hide_GameUI();
}

} // namespace Brimvolt
