/*
 * Fires two weapons and keeps their ammunition, cooldowns and on-screen counts. Outside mobile
 * mode the mouse is polled in each frame; the interface's fire state is polled in each physics
 * step in both modes. Both routes end in Fire_MachineGun or Fire_Missile, which decide for
 * themselves whether a shot may go, so callers can ask as often as they like. Each weapon has its
 * own last shot time and count, so neither delays the other.
 */
#include "gameplay/boat/gun_controller.h"

#include "engine/content/declaration.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/boat_controller.h"
#include "gameplay/boat/boat_system_manager.h"
#include "gameplay/boat/game_canvas.h"

namespace Brimvolt {
namespace {

constexpr float k_bulletImpulse = 15;
constexpr float k_missileImpulse = 120;

void ShowCount(Text& text, int count)
{
    // Red marks an empty weapon and stays until Restock paints the text green.
    text.text = std::to_string(count);
    if (count == 0)
        text.color = k_red;
}

/// A pickup's rounds: the count grows, shows, and turns green; then its sound.
void Restock(int& count, int amount, Text& text, AudioSource& source, const Ref<AudioClip>& clip)
{
    // There is no upper limit: 240 rounds and a pickup of 100 make 340.
    count += amount;
    text.text = std::to_string(count);
    source.PlayOneShot(clip);
    text.color = k_green;
}

// Spawns the projectile in the firing point's pose and gives it a single push along that point's
// forward axis. The body may sit on a child of the projectile; without one the shot still appears,
// but gets no push.
SceneObject& Launch(const Template& projectile, const Transform& from, float impulse)
{
    SceneObject& shot = Instantiate(projectile, from.position(), from.rotation());
    if (const Ref<RigidBody> body = shot.GetComponentInChildren<RigidBody>())
        body->AddForce(from.forward() * impulse, Push::Impulse);
    return shot;
}

} // namespace

void GunController::Declare(Declaration<GunController>& type)
{
    type.Setting("Bullet_Machinegun", &GunController::Bullet_Machinegun).Required();
    type.Setting("FiringPoint_Machinegun", &GunController::FiringPoint_Machinegun).Required();
    type.Setting("Machinegun_Firing_Interval", &GunController::Machinegun_Firing_Interval).Range(0);
    type.Setting("AudioClip_Machinegun_Fire", &GunController::AudioClip_Machinegun_Fire);
    type.Setting("Bullet_Missile", &GunController::Bullet_Missile).Required();
    type.Setting("FiringPoints_Missiles", &GunController::FiringPoints_Missiles).Required();
    type.Setting("Missile_Firing_Interval", &GunController::Missile_Firing_Interval).Range(0);
    type.Setting("AudioClip_Missile_Fire", &GunController::AudioClip_Missile_Fire);
    type.Setting("Particle_Missile_Firing_Explosion", &GunController::Particle_Missile_Firing_Explosion).Required();
    type.Setting("Ammo_Machinegun", &GunController::Ammo_Machinegun);
    type.Setting("Ammo_Missile", &GunController::Ammo_Missile);
    type.Setting("AudioSource_Gun", &GunController::AudioSource_Gun).Required();
    type.Setting("Weapon_MachineGun", &GunController::Weapon_MachineGun).Required();
    type.Setting("Weapon_MissileLeft", &GunController::Weapon_MissileLeft).Required();
    type.Setting("Weapon_MissileRight", &GunController::Weapon_MissileRight).Required();
    type.Call("Fire_MachineGun", &GunController::Fire_MachineGun);
    type.Call("Fire_Missile", &GunController::Fire_Missile);
    type.Call("Add_Ammo_MachineGun", &GunController::Add_Ammo_MachineGun);
    type.Call("Add_Ammo_Missile", &GunController::Add_Ammo_Missile);
    type.Call("DeactivateWeapons", &GunController::DeactivateWeapons);
}
REGISTER_TYPE(GunController);

void GunController::OnFirstFrame()
{
    // Shows the starting counts, since the texts are otherwise written only when a count changes.
    GameCanvas::Instance->Text_Ammo_Machinegun->text = std::to_string(Ammo_Machinegun);
    GameCanvas::Instance->Text_Ammo_Missile->text = std::to_string(Ammo_Missile);
}

void GunController::OnFrame()
{
    if (BoatSystemManager::Instance->mobile())
        return;
    // Button 0 repeats while it is held, paced by the firing interval. A missile needs a release
    // of button 1, which goes unheard in a frame in which button 0 is held.
    if (Input::MouseButtonHeld(0))
        Fire_MachineGun();
    else if (Input::MouseButtonReleased(1))
        Fire_Missile();
}

void GunController::FiringProcess()
{
    // The state lasts as long as a button is held, so this asks again in every physics step and
    // the interval decides when the next shot goes.
    const int firing = GameCanvas::Instance->isFiringUpdate;
    if (firing == -1)
        Fire_Missile();
    else if (firing == 1)
        Fire_MachineGun();
}

void GunController::Fire_MachineGun()
{
    const float now = Time::time();
    // More than the interval must pass: after a shot at 2.0 s with an interval of 0.1 s, a call at
    // 2.05 s is turned down and one at 2.15 s fires. As the last shot time starts at 0, the very
    // first shot also waits until one interval after time zero.
    if (!BoatController::Instance || now <= LastTime_Machinegun_Fire + Machinegun_Firing_Interval ||
        Ammo_Machinegun <= 0)
        return;

    // Time and count change only past the test above, so a refused call costs neither ammunition
    // nor cooldown.
    LastTime_Machinegun_Fire = now;
    ShowCount(*GameCanvas::Instance->Text_Ammo_Machinegun, --Ammo_Machinegun);
    AudioSource_Gun->PlayOneShot(AudioClip_Machinegun_Fire);
    Launch(Bullet_Machinegun, *FiringPoint_Machinegun, k_bulletImpulse);
}

void GunController::Fire_Missile()
{
    const float now = Time::time();
    if (!BoatController::Instance || now <= LastTime_Missile_Fire + Missile_Firing_Interval || Ammo_Missile <= 0)
        return;

    LastTime_Missile_Fire = now;
    ++Missile_Firing_Point_Index;
    ShowCount(*GameCanvas::Instance->Text_Ammo_Missile, --Ammo_Missile);
    AudioSource_Gun->PlayOneShot(AudioClip_Missile_Fire);

    // The index was raised before its use here, so the first three missiles take points 1, 0 and
    // 1. The launch point and its flash share the number, so both lists need at least two entries,
    // in the same order.
    const int point = Missile_Firing_Point_Index % 2;
    Launch(Bullet_Missile, *FiringPoints_Missiles.at(point), k_missileImpulse);
    Particle_Missile_Firing_Explosion.at(point)->Play();
}

void GunController::Add_Ammo_MachineGun(int Amount, Ref<AudioClip> clip)
{
    Restock(Ammo_Machinegun, Amount, *GameCanvas::Instance->Text_Ammo_Machinegun, *AudioSource_Gun, clip);
}

void GunController::Add_Ammo_Missile(int Amount, Ref<AudioClip> clip)
{
    Restock(Ammo_Missile, Amount, *GameCanvas::Instance->Text_Ammo_Missile, *AudioSource_Gun, clip);
}

void GunController::DeactivateWeapons()
{
    GameCanvas::Instance->button_Machinegun->object().active(false);
    GameCanvas::Instance->button_Missile->object().active(false);
    Weapon_MachineGun->active(false);
    Weapon_MissileLeft->active(false);
    Weapon_MissileRight->active(false);
    // Hiding the buttons does not close the mouse route. Disabling the component does, as it ends
    // the polling in OnFrame and OnPhysicsStep.
    enabled(false);
}

} // namespace Brimvolt
