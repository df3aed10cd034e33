#pragma once

#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/graphics/particle_system.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// The boat's machine gun and twin missile launcher: rate of fire, ammunition and its display, and pickups.
class GunController : public Component {
public:
    static void Declare(Declaration<GunController>& type);

    static inline Ref<GunController> Instance;

    Template Bullet_Machinegun;
    Ref<Transform> FiringPoint_Machinegun;
    float Machinegun_Firing_Interval = 0.1f; ///< Seconds between bullets.
    Ref<AudioClip> AudioClip_Machinegun_Fire;
    Template Bullet_Missile;
    /// Missiles leave from the first two in turn, the second first.
    std::vector<Ref<Transform>> FiringPoints_Missiles;
    float Missile_Firing_Interval = 1; ///< Seconds between missiles.
    Ref<AudioClip> AudioClip_Missile_Fire;
    /// The launch flash of each launch point.
    std::vector<Ref<ParticleSystem>> Particle_Missile_Firing_Explosion;
    int Ammo_Machinegun = 240;
    int Ammo_Missile = 20;
    Ref<AudioSource> AudioSource_Gun;
    Ref<SceneObject> Weapon_MachineGun;
    Ref<SceneObject> Weapon_MissileLeft;
    Ref<SceneObject> Weapon_MissileRight;

    /// Each fires once, unless it is too soon or it has no ammunition, or the boat is gone.
    void Fire_MachineGun();
    void Fire_Missile();
    /// Fires whatever the interface's fire buttons hold.
    void FiringProcess();
    void Add_Ammo_MachineGun(int Amount, Ref<AudioClip> clip);
    void Add_Ammo_Missile(int Amount, Ref<AudioClip> clip);
    /// For a scene without weapons: hides them and stops firing for good.
    void DeactivateWeapons();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override { FiringProcess(); }

    float LastTime_Machinegun_Fire = 0;
    float LastTime_Missile_Fire = 0;
    int Missile_Firing_Point_Index = 0;
};

} // namespace Brimvolt
